/*
 * Draws one triangle that covers the whole viewport and lets the scissor box cut it to the wanted
 * pixels. It sets the GL state it needs and leaves it set, the scissor test included.
 */
#include "engine/render/gl/layer_blender.h"

#include "engine/render/gl/shaders.h"

namespace engine {

LayerBlender::LayerBlender() : _layOver(LayOverShader()) {}

void LayerBlender::Lay(GLuint picture, Vec2i size, const Rect& pixels) const {
    const Vec2i low = glm::max(Vec2i(glm::floor(pixels.Min())), 0);
    // Never below `low`, as GL rejects a negative scissor size: a rectangle from -8 to -2 becomes
    // 0 to 0 and is skipped.
    const Vec2i high = glm::max(Vec2i(glm::ceil(pixels.Max())), low);
    if (high.x == low.x || high.y == low.y) return;
    glViewport(0, 0, size.x, size.y);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glEnable(GL_SCISSOR_TEST);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_STENCIL_TEST}) glDisable(capability);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, picture);
    _layOver.Use();
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
