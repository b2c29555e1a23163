/*
 * Holds the picture being drawn in one of two ways. With samples, drawing goes to multisampled
 * buffers and `Finish` resolves them into the first sheet; otherwise it goes straight into a
 * sheet, and `SmoothEdges` filters that into the other and swaps them. `_current` names the sheet
 * that holds the picture for reading, showing and keeping. A picture runs from `Begin` through
 * drawing to `Finish`, and only then is it ready for `Picture`, `Show` or `Read`.
 */
#include "engine/render/gl/render_target.h"

#include "engine/base/failure.h"

namespace engine {
namespace {

/// Every OpenGL ES 3.0 context has at least this many.
constexpr int kSamples = 4;

// Zero samples give plain storage. All attachments of a framebuffer must agree in their sample
// count, so depth beside a texture needs 0 here.
void AllocateBuffer(GLuint buffer, GLenum format, int samples, Vec2i size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

void AllocateTexture(GLuint texture, Vec2i size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and with a single level the texture would be incomplete
    // and read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

RenderTarget::RenderTarget(AntiAliasing antiAliasing) : _sampled(antiAliasing == AntiAliasing::Samples) {
    if (!_sampled) _filter.emplace();
}

void RenderTarget::Begin(Vec2i size) {
    if (size != _size) Allocate(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled ? _samples : _sheets[_current].framebuffer);
}

void RenderTarget::Allocate(Vec2i size) {
    // Forgotten until all has worked: if the check below throws, the next `Begin` allocates again
    // instead of binding unfinished buffers.
    _size = {};
    AllocateBuffer(_depth, GL_DEPTH24_STENCIL8, _sampled ? kSamples : 0, size);
    for (const Sheet& sheet : std::span(_sheets).first(_sampled ? 1 : 2)) {
        AllocateTexture(sheet.color, size);
        glBindFramebuffer(GL_FRAMEBUFFER, sheet.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet.color, 0);
        // Both sheets share one depth buffer, so what is drawn after `SmoothEdges` is still hidden
        // by the solids drawn before it.
        if (!_sampled) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    if (_sampled) {
        AllocateBuffer(_sampleColors, GL_RGBA8, kSamples, size);
        glBindFramebuffer(GL_FRAMEBUFFER, _samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _sampleColors);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Failure("The graphics card cannot draw a picture of {} by {} pixels", size.x, size.y);
    }
    _size = size;
}

void RenderTarget::SmoothEdges() {
    if (_sampled) return;
    const GLuint picture = _sheets[_current].framebuffer;
    _current = 1 - _current;
    _filter->Apply(picture, _sheets[_current].color, _size);
    glBindFramebuffer(GL_FRAMEBUFFER, _sheets[_current].framebuffer);
}

void RenderTarget::Keep() {
    // Storage for the copy is made at the first call and after a change of size, so a target that
    // never keeps anything does not pay for it.
    if (_keptSize != _size) {
        AllocateTexture(_kept.color, _size);
        glBindFramebuffer(GL_FRAMEBUFFER, _kept.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _kept.color, 0);
        _keptSize = _size;
    }
    Copy(_sheets[_current].framebuffer, _kept.framebuffer);
    // `Copy` leaves its destination bound, which here is the copy, so drawing has to be led back
    // to the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, _sheets[_current].framebuffer);
}

void RenderTarget::Restore(const std::optional<Rect>& pixels) {
    Copy(_kept.framebuffer, _sheets[_current].framebuffer, pixels);
}

void RenderTarget::Finish() {
    if (_sampled) Copy(_samples, _sheets[_current].framebuffer);
}

void RenderTarget::Fill(const RenderTarget& other) {
    // The scissor test cuts blits too, and drawing a view leaves it on.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.Current());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Current());
    glBlitFramebuffer(0, 0, other._size.x, other._size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, Current());
}

void RenderTarget::Show() const {
    Copy(_sheets[_current].framebuffer, 0);
}

void RenderTarget::Copy(GLuint from, GLuint to, const std::optional<Rect>& pixels) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const Rect area = pixels.value_or(Rect::FromMinMax({}, _size));
    // Rounds outwards, so pixels touched in part are copied whole: an area from (2.3, 4) to (7.1,
    // 9) copies (2, 4) to (8, 9). As `high` is never below `low`, an area outside the picture
    // becomes empty rather than reversed.
    const Vec2i low = glm::clamp(Vec2i(glm::floor(area.Min())), Vec2i(0), _size);
    const Vec2i high = glm::clamp(Vec2i(glm::ceil(area.Max())), low, _size);
    // Source and destination are the same rectangle, which OpenGL ES demands when the source has
    // samples.
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture;
    Read(picture);
    return picture;
}

void RenderTarget::Read(Bitmap& picture) const {
    picture.Reset(_size, PixelFormat::Rgba);
    if (picture.Bytes().empty()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sheets[_current].framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditBytes().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
