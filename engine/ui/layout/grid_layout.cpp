/*
 * Lays children out row by row in cells of one size, whatever size they ask for, and aligns the
 * block of cells as a whole in the area.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/ui/canvas_world.h"

namespace engine {
namespace {

const RegisterTypes<GridLayout> kTypes;

/// Lets cells that fill the room exactly fit despite rounding.
constexpr float kSlack = 0.001f;

}  // namespace

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<ChildLayout>();
    type.Field("cellSize", &GridLayout::_cellSize);
    type.Field("spacing", &GridLayout::_spacing);
    type.Field("columns", &GridLayout::_columns);
}

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    CanvasWorld::MarkLayoutStale();
}

Vec2i GridLayout::CellsThatFit() const {
    // The last cell needs no spacing after it, so one is added to the room: 320 wide with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3.
    const Vec2 fitting = (LocalRect().Size() - Padding().Sum() + _spacing + kSlack) / (_spacing + _cellSize);
    return {std::max(FloorToInt(fitting.x), 1), std::max(FloorToInt(fitting.y), 1)};
}

void GridLayout::Arrange(const Rect& area, std::span<Rect> cells) const {
    const int count = static_cast<int>(cells.size());
    // Never more columns than children, so that a single short row is aligned by its real width.
    const int columns = std::min(_columns > 0 ? _columns : CellsThatFit().x, count);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 step = _cellSize + _spacing;
    const Rect block = AlignInside(area, Vec2(columns, rows) * step - _spacing, _align);
    for (int i = 0; i < count; ++i) {
        // Upwards is positive, so the first row takes the highest place.
        const Vec2 min = block.Min() + Vec2(i % columns, rows - 1 - i / columns) * step;
        cells[i] = {min.x, min.y, _cellSize.x, _cellSize.y};
    }
}

}  // namespace engine
