#pragma once

#include "engine/base/math/rect.h"
#include "engine/render/gl/gl_program.h"

namespace engine {

/// Lays a picture that was drawn over nothing, such as overlays kept apart from what lies behind them, over the
/// bound framebuffer. Blending is exact: what the picture's draws would have left over the framebuffer's pixels, but
/// for rounding.
class LayerBlender {
public:
    LayerBlender();

    /// Only within `pixels` of both, which are `size` pixels large.
    void Lay(GLuint picture, Vec2i size, const Rect& pixels) const;

private:
    GlProgram _layOver;
    GlVertexArray _noVertices;
};

}  // namespace engine
