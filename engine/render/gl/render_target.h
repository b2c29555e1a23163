#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

namespace engine {

/// A picture that is drawn in two stages: solid things into a multisampled buffer with depth and then, once that is
/// resolved, flat things into a plain one, where they cost a quarter as much.
class RenderTarget {
public:
    /// Starts the first stage, leaving its pixels as they are. Throws `Failure` when there can be no such buffers.
    void Begin(Vec2i size);
    /// Starts the second stage, unless it has been started.
    void Resolve();
    /// Copies the picture to the context's own surface.
    void Show();
    Bitmap Read() const;

private:
    void Allocate(Vec2i size);
    void Copy(GLuint from, GLuint to) const;

    Vec2i _size;
    bool _resolved = true;
    GlFramebuffer _sampled;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _sampledDepth;
    GlFramebuffer _plain;
    GlRenderbuffer _plainColor;
};

}  // namespace engine
