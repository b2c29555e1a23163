#pragma once

#include "engine/base/math/rect.h"
#include "engine/types/data_node.h"

namespace engine {

/// Room kept free inside the edges of a rectangle. In content: one number, [sides, top and bottom],
/// [left, bottom, right, top], or some of them by name, as in {top: 40}.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    /// What they take from the width and from the height.
    Vec2 Sum() const { return {left + right, bottom + top}; }
    /// What they leave of `rect`; never less than nothing.
    Rect Inside(const Rect& rect) const {
        const Vec2 size = glm::max(rect.Size() - Sum(), 0.0f);
        return {rect.x + left, rect.y + bottom, size.x, size.y};
    }
};

void ReadValue(Margins& margins, const DataNode& node);

}  // namespace engine
