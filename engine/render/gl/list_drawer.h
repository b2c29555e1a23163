#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gpu_copies.h"

namespace engine {

/// Draws draw lists into the bound framebuffer.
class ListDrawer {
public:
    ListDrawer(GpuCopies& copies, DrawStatistics& statistics);

    void Draw(const DrawList& list, const Mat4& toClip, bool depthTested) {
        Draw(list, list.Commands(), toClip, depthTested);
    }
    /// Only those commands of the list.
    void Draw(const DrawList& list, std::span<const DrawCommand> commands, const Mat4& toClip, bool depthTested);

private:
    struct Program : GlProgram {
        using GlProgram::GlProgram;

        GLint toClip = Uniform("uToClip");
        GLint clip = Uniform("uClip");
        GLint covers = Uniform("uCovers");
    };

    void Apply(const DrawState& state, const Mat4& toClip);

    GpuCopies& _copies;
    DrawStatistics& _statistics;
    /// By style, without and with a texture. Built when first needed.
    std::array<std::array<std::optional<Program>, 2>, 3> _programs;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};

}  // namespace engine
