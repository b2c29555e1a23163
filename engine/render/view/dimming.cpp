#include "engine/render/view/dimming.h"

#include <algorithm>

namespace engine {
namespace {

/// Whether two triangles, given by their corners, share a diagonal of an upright rectangle that covers the picture,
/// and are evenly nearly opaque.
bool Dims(const DrawList& list, std::span<const uint32_t> corners, Vec2 size) {
    std::array<Vec2, 6> at;
    Vec2 low(1e30f);
    Vec2 high(-1e30f);
    for (size_t index = 0; index < corners.size(); ++index) {
        const DrawVertex& vertex = list.Vertices()[corners[index]];
        if (vertex.color.a < kDimmingOpacity * 255) return false;
        at[index] = Vec2(vertex.position);
        low = glm::min(low, at[index]);
        high = glm::max(high, at[index]);
    }
    const bool covers = glm::all(glm::lessThanEqual(low, Vec2(0))) && glm::all(glm::greaterThanEqual(high, size));
    if (!covers) return false;
    // Each triangle holds both ends of one diagonal and one of the other two corners, each a different one.
    const auto cornerOf = [&](Vec2 point) {
        if ((point.x != low.x && point.x != high.x) || (point.y != low.y && point.y != high.y)) return -1;
        return (point.x == high.x ? 1 : 0) + (point.y == high.y ? 2 : 0);
    };
    std::array<int, 2> masks{};
    for (size_t index = 0; index < at.size(); ++index) {
        const int corner = cornerOf(at[index]);
        if (corner < 0) return false;
        masks[index / 3] |= 1 << corner;
    }
    const int diagonal = masks[0] & masks[1];
    return (diagonal == 0b1001 || diagonal == 0b0110) && (masks[0] | masks[1]) == 0b1111 && masks[0] != masks[1];
}

bool Plain(const DrawState& state) {
    return state.style == DrawStyle::Plain && !state.texture && !state.additive && !state.clip;
}

}  // namespace

std::optional<Dimming> FindDimming(std::span<const DrawQueue::Overlay> overlays, Vec2 size) {
    std::optional<Dimming> last;
    for (size_t overlay = overlays.size(); overlay-- > 0;) {
        const DrawList& list = *overlays[overlay].list;
        for (size_t command = list.Commands().size(); command-- > 0;) {
            const DrawCommand& drawn = list.Commands()[command];
            if (!Plain(drawn.state)) continue;
            const auto indices = list.Indices().subspan(drawn.firstIndex, drawn.indexCount);
            for (size_t end = indices.size() / 3 * 3; end >= 6; end -= 3) {
                if (!Dims(list, indices.subspan(end - 6, 6), size)) continue;
                if (last) {
                    ++last->beneath;
                } else {
                    last = Dimming{overlay, command, drawn.firstIndex + static_cast<uint32_t>(end)};
                }
                // Past both of its triangles.
                end -= 3;
            }
        }
    }
    return last;
}

}  // namespace engine
