#pragma once

#include <optional>

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gpu_copies.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/view/lighting.h"
#include "engine/render/view/view_contents.h"

namespace engine {

/// Draws meshes and the sky into the bound framebuffer.
class SurfaceDrawer {
public:
    explicit SurfaceDrawer(GpuCopies& copies) : _copies(copies) {}

    /// Sets what the following calls are seen through and lit by. `sunView` is that of the bound shadow map, if any.
    void Begin(const View& view, const Lighting& lighting, const View* sunView);
    void Draw(const SurfaceDraw& draw);
    /// Fills whatever no solid thing has covered.
    void DrawSky(const View& view);

private:
    struct Program : GlProgram {
        using GlProgram::GlProgram;

        GLint toWorld = Uniform("uToWorld");
        GLint normalToWorld = Uniform("uNormalToWorld");
        GLint worldToPattern = Uniform("uWorldToPattern");
        GLint color = Uniform("uColor");
        GLint tiling = Uniform("uTiling");
        GLint finish = Uniform("uFinish");
        GLint emission = Uniform("uEmission");
        GLint blend = Uniform("uBlend");
    };

    const Program& UseProgramFor(const SurfaceDraw& draw);

    GpuCopies& _copies;
    /// Built when first needed.
    std::array<std::optional<Program>, SurfaceFeatures::kCombinations> _programs;
    GlProgram _sky{SkyShader()};
    GLint _skyRays = _sky.Uniform("uRays");
    GlVertexArray _noVertices;
    GlBuffer _sceneBlock;
    bool _hasShadows = false;
    /// Where fog and haze begin, seen from where; none for an orthographic view.
    std::optional<Vec3> _eye;
    Air _air;
};

}  // namespace engine
