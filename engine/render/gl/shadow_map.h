#pragma once

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gpu_copies.h"
#include "engine/render/view/lighting.h"
#include "engine/render/view/view_contents.h"

namespace engine {

/// The depth of the scene as the sun sees it. It stays bound to `GlProgram::kShadowUnit`.
class ShadowMap {
public:
    static constexpr int kSize = 1024;

    explicit ShadowMap(GpuCopies& copies);

    /// The sun's view of what lies ahead of the camera. It moves by whole texels, so that shadows do not crawl.
    static View SunViewFor(const View& camera, const Lighting& lighting);

    /// Leaves the framebuffer's binding as it was, but not the viewport.
    void Draw(const View& sunView, std::span<const SurfaceDraw> casters);

private:
    GpuCopies& _copies;
    GlProgram _program;
    GLint _toClip = _program.Uniform("uToClip");
    GlTexture _depth;
    GlFramebuffer _framebuffer;
};

}  // namespace engine
