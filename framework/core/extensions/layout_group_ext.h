#pragma once

#include "engine/ui/layout/grid_layout.h"
#include "framework/framework.h"

namespace framework {

struct LayoutGroupExt {
    /// The columns and rows that fit the grid's rectangle; at least one of each.
    static Vec2i GetFlexibleDimensions(const GridLayout& grid) { return grid.CellsThatFit(); }
};

}  // namespace framework
