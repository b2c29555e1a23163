#pragma once

#include "engine/base/math/rect.h"

namespace engine {

/// Where something sits inside a larger rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// (0, 0) for the bottom left, up to (1, 1) for the top right.
inline Vec2 SharesOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) * 0.5f;
}

/// A rectangle of `size` that sits at `anchor` inside `area`.
inline Rect AlignInside(const Rect& area, Vec2 size, Anchor anchor) {
    const Vec2 min = area.Min() + (area.Size() - size) * SharesOf(anchor);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace engine
