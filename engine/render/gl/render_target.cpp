#include "engine/render/gl/render_target.h"

#include "engine/base/failure.h"

namespace engine {
namespace {

/// Every OpenGL ES 3.0 context has at least this many.
constexpr int kSamples = 4;

void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples, Vec2i size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void RenderTarget::Begin(Vec2i size) {
    if (size != _size) Allocate(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    _resolved = false;
}

void RenderTarget::Allocate(Vec2i size) {
    _size = {};
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    Attach(_plainColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    Attach(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
    Attach(_sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples, size);
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Failure("The graphics card cannot draw a picture of {} by {} pixels", size.x, size.y);
    }
    _size = size;
}

void RenderTarget::Resolve() {
    if (!_resolved) Copy(_sampled, _plain);
    _resolved = true;
}

void RenderTarget::Show() {
    Resolve();
    Copy(_plain, 0);
}

void RenderTarget::Copy(GLuint from, GLuint to) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(_size, PixelFormat::Rgba);
    if (picture.Bytes().empty()) return picture;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditBytes().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return picture;
}

}  // namespace engine
