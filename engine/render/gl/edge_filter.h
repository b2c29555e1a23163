#pragma once

#include "engine/base/math/vector.h"
#include "engine/render/gl/gl_program.h"

namespace engine {

/// Smooths the stair-stepped edges of a finished picture.
class EdgeFilter {
public:
    EdgeFilter();

    /// Draws `picture` into the bound framebuffer, which has the same size and a stencil buffer for it to use.
    void Apply(GLuint picture, Vec2i size) const;

private:
    void Run(const GlProgram& program, Vec2i size) const;

    GlProgram _copyFlat;
    GlProgram _smoothEdge;
    GlVertexArray _noVertices;
};

}  // namespace engine
