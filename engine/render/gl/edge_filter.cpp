#include "engine/render/gl/edge_filter.h"

#include "engine/render/gl/shaders.h"

namespace engine {

EdgeFilter::EdgeFilter() : _copyFlat(CopyFlatShader()), _smoothEdge(SmoothEdgeShader()) {}

void EdgeFilter::Apply(GLuint picture, Vec2i size) const {
    glBindTexture(GL_TEXTURE_2D, picture);
    glViewport(0, 0, size.x, size.y);
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(capability);
    // A software rasteriser runs both sides of a branch for every pixel, but skips what fails the stencil. So the
    // first pass marks what it has copied, and the costly second one takes the rest.
    glEnable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Run(_copyFlat, size);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    Run(_smoothEdge, size);
    glDisable(GL_STENCIL_TEST);
}

void EdgeFilter::Run(const GlProgram& program, Vec2i size) const {
    program.Use();
    glUniform2f(program.Uniform("uPixel"), 1.0f / size.x, 1.0f / size.y);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
