/*
 * Places children one after another along a row or column. ShareRoom first settles every size and
 * the length of the whole line; Arrange then aligns the line and steps through it.
 */
#include "engine/ui/layout/line_layout.h"

namespace engine {
namespace {

const RegisterTypes<RowLayout, ColumnLayout> kTypes;

}  // namespace

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Base<ChildLayout>();
    type.Field("spacing", &LineLayout::_spacing);
}

void LineLayout::Arrange(const Rect& area, std::span<Rect> cells) const {
    const float length = ShareRoom(area.Size(), cells);
    // Only its start along the line is used, so a square will do.
    const Rect line = AlignInside(area, Vec2(length), _align);
    float passed = 0;
    for (Rect& cell : cells) {
        // Settles the place across the line; the one along it is overwritten below.
        cell = AlignInside(area, cell.Size(), _align);
        if (_isRow) {
            cell.x = line.x + passed;
        } else {
            cell.y = line.Max().y - passed - cell.height;
        }
        passed += (_isRow ? cell.width : cell.height) + _spacing;
    }
}

float LineLayout::ShareRoom(Vec2 room, std::span<Rect> cells) const {
    const auto along = _isRow ? &Rect::width : &Rect::height;
    const auto across = _isRow ? &Rect::height : &Rect::width;
    // Each cell adds a spacing, and the last needs none: 50 and 30 with a spacing of 10 make 90.
    float length = -_spacing;
    float sharers = 0;
    for (const Rect& cell : cells) {
        length += std::max(cell.*along, 0.0f) + _spacing;
        if (cell.*along <= 0) ++sharers;
    }
    // Sizes of 80, 0 and 0 with a spacing of 10 make 100, so a room of 300 leaves 100 for each
    // sharer. An overfull line leaves them 0.
    const float left = sharers > 0 ? std::max((_isRow ? room.x : room.y) - length, 0.0f) : 0;
    for (Rect& cell : cells) {
        if (cell.*along <= 0) cell.*along = left / sharers;
        if (cell.*across <= 0) cell.*across = _isRow ? room.y : room.x;
    }
    return length + left;
}

}  // namespace engine
