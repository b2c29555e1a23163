/*
 * Gathers triangles into shared vertex and index arrays, cut into commands that each cover a run
 * of indices with one state; rectangles and quads end in `AddTriangles`.
 */
#include "engine/render/draw_list.h"

#include "engine/base/failure.h"

namespace engine {

void DrawList::AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    // Checked before anything is written, so a failing call leaves the list as it was.
    if (std::ranges::max(indices) >= vertices.size()) throw RangeFailure("A triangle names a vertex that is not given");
    // Only the last command can grow, which keeps the drawing order: states A, B, A give three
    // commands.
    if (_commands.empty() || _commands.back().state != state) {
        _commands.push_back({state, static_cast<uint32_t>(_indices.size()), 0});
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // With 4 vertices already held, a quad's indices become 4, 5, 6, 4, 6, 7.
    for (const uint32_t index : indices) _indices.push_back(first + index);
    _commands.back().indexCount += static_cast<uint32_t>(indices.size());
}

void DrawList::AddQuad(const DrawState& state, const std::array<DrawVertex, 4>& corners) {
    static constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
    AddTriangles(state, corners, kIndices);
}

void DrawList::AddRect(const DrawState& state, const Rect& rect, const DrawVertex& look, const Rect& uv) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const float margin = state.style == DrawStyle::RoundedRect ? 1 + look.softness / 2 : 0;
    const auto corner = [&](Vec2 side) {
        DrawVertex vertex = look;
        vertex.halfSize = rect.Size() * 0.5f;
        vertex.fromCenter = side * (vertex.halfSize + margin);
        vertex.position = Vec3(rect.Center() + vertex.fromCenter, look.position.z);
        // The margin carries the uv past its part in proportion: at width 10 and margin 1, u runs
        // from -0.1 to 1.1.
        vertex.uv = uv.Center() + uv.Size() * vertex.fromCenter / rect.Size();
        return vertex;
    };
    AddQuad(state, {corner({-1, -1}), corner({-1, 1}), corner({1, 1}), corner({1, -1})});
}

}  // namespace engine
