#pragma once

#include <array>
#include <optional>

#include "engine/base/math/rect.h"
#include "engine/render/anti_aliasing.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/edge_filter.h"

namespace engine {

/// A picture with depth that is being drawn.
class RenderTarget {
public:
    explicit RenderTarget(AntiAliasing antiAliasing);

    /// Binds it, leaving its pixels as they are. Throws `Failure` when there can be no such buffers.
    void Begin(Vec2i size);
    /// Call after drawing solids and before what smooths its own edges. It keeps the depth and the viewport.
    void SmoothEdges();
    /// Whether it can keep a copy of the picture as it is part way: not with samples.
    bool CanKeep() const { return !_sampled; }
    /// Copies the picture as it is now aside, and `Restore` copies that back. Both only where it `CanKeep`.
    void Keep();
    /// Only within `pixels`, when given.
    void Restore(const std::optional<Rect>& pixels = std::nullopt);
    /// Ends the picture.
    void Finish();
    /// Fills the picture being drawn with the finished picture of `other`, scaled to fit, and binds it again.
    void Fill(const RenderTarget& other);
    /// The finished picture, as a texture.
    GLuint Picture() const { return _sheets[_current].color; }
    /// Copies the finished picture to the context's own surface.
    void Show() const;
    Bitmap Read() const;
    /// Into `picture`, whose memory it keeps where it can.
    void Read(Bitmap& picture) const;

private:
    struct Sheet {
        GlFramebuffer framebuffer;
        GlTexture color;
    };

    void Allocate(Vec2i size);
    void Copy(GLuint from, GLuint to, const std::optional<Rect>& pixels = std::nullopt) const;
    GLuint Current() const { return _sheets[_current].framebuffer; }

    bool _sampled;
    Vec2i _size;
    GlRenderbuffer _depth;
    /// The filter draws from one into the other.
    std::array<Sheet, 2> _sheets;
    size_t _current = 0;
    Sheet _kept;
    Vec2i _keptSize;
    std::optional<EdgeFilter> _filter;
    GlFramebuffer _samples;
    GlRenderbuffer _sampleColors;
};

}  // namespace engine
