/*
 * Uploads a draw list's vertices and indices whole, then issues one draw call for each command,
 * setting program, texture, clip and matrix anew each time. Programs are built when a style is
 * first drawn, with or without a texture, and kept.
 */
#include "engine/render/gl/list_drawer.h"

#include "engine/render/gl/shaders.h"

namespace engine {

ListDrawer::ListDrawer(GpuCopies& copies, DrawStatistics& statistics) : _copies(copies), _statistics(statistics) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute<DrawVertex>(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
    SetAttribute<DrawVertex>(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    SetAttribute<DrawVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    SetAttribute<DrawVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, outlineColor));
    SetAttribute<DrawVertex>(4, 3, GL_FLOAT, offsetof(DrawVertex, outlineWidth));
    SetAttribute<DrawVertex>(5, 4, GL_FLOAT, offsetof(DrawVertex, fromCenter));
}

void ListDrawer::Draw(const DrawList& list, std::span<const DrawCommand> commands, const Mat4& toClip,
                      bool depthTested) {
    // Returns before any GL state is touched or anything is uploaded.
    if (commands.empty()) return;
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    SetGlSwitch(GL_DEPTH_TEST, depthTested);
    // Commands never hide each other by depth: their order decides. The mask stays off afterwards
    // and also blocks clearing the depth buffer, so later passes have to turn it on again.
    glDepthMask(GL_FALSE);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    // The whole list goes up even for a few commands, because `firstIndex` counts from the list's
    // start: index 6 is byte 24.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    for (const DrawCommand& command : commands) {
        Apply(command.state, toClip);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(command.firstIndex * sizeof(uint32_t)));
        ++_statistics.drawCalls;
    }
}

void ListDrawer::Apply(const DrawState& state, const Mat4& toClip) {
    const bool textured = static_cast<bool>(state.texture);
    auto& program = _programs[static_cast<size_t>(state.style)][textured];
    if (!program) program.emplace(ListShader(state.style, textured));
    program->Use();
    // Binds to the active texture unit, which has to be `kTextureUnit`, where the program looks
    // for `uTexture`.
    if (textured) _copies.Bind(*state.texture);
    // Clipped in the shader, because a scissor box cannot follow a list that is turned or seen in perspective.
    const Rect clip = state.clip.value_or(Rect::FromMinMax(Vec2(-1e30f), Vec2(1e30f)));
    // Passed as two corners, not corner and size. Without a clip they lie at -1e30 and 1e30, so
    // the shader needs no separate case.
    glUniform4f(program->clip, clip.x, clip.y, clip.Max().x, clip.Max().y);
    glUniformMatrix4fv(program->toClip, 1, GL_FALSE, &toClip[0][0]);
    // Additive drawing is a uniform, not a change of blend function, which this class leaves as
    // the caller set it.
    glUniform1f(program->covers, state.additive ? 0 : 1);
}

}  // namespace engine
