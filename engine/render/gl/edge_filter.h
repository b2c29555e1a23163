#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math/vector.h"
#include "engine/render/gl/gl_object.h"

namespace engine {

/// Smooths the stair-stepped edges of a finished picture. A software rasteriser shades a full-screen pass through its
/// generic texture sampler, block by block, so the picture is read back and smoothed on the processor.
class EdgeFilter {
public:
    /// Smooths the picture of the framebuffer `picture` into the texture `smoothed`, both of `size`.
    void Apply(GLuint picture, GLuint smoothed, Vec2i size);

private:
    std::vector<uint8_t> _picture;
    std::vector<uint8_t> _smoothed;
};

}  // namespace engine
