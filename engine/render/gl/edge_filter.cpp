/*
 * Reads a framebuffer back into memory, smooths it on a worker pool made at first use and kept,
 * and uploads the result.
 */
#include "engine/render/gl/edge_filter.h"

#include "engine/render/edge_smoothing.h"

namespace engine {
namespace {

WorkPool& Pool() {
    static WorkPool pool(WorkPool::WorkersFor(kSmoothingThreads));
    return pool;
}

}  // namespace

void EdgeFilter::Apply(GLuint picture, GLuint smoothed, Vec2i size) {
    // Four bytes a pixel leave rows unpadded at any pack or unpack alignment up to 4, including
    // the 1 that bitmap uploads set.
    const size_t bytes = 4 * size_t(size.x) * size.y;
    _picture.resize(bytes);
    _smoothed.resize(bytes);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _picture.data());
    SmoothEdges(_picture, _smoothed, size, Pool());
    glBindTexture(GL_TEXTURE_2D, smoothed);
    // Fills storage but allocates none: `smoothed` must already be at least `size` large.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _smoothed.data());
}

}  // namespace engine
