#pragma once

#include "engine/ui/layout/child_layout.h"

namespace engine {

/// Children in equal cells, in reading order: as many to a row as fit, unless the number of columns is given.
class GridLayout : public ChildLayout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }

    /// How many columns and rows fit its rectangle; at least one of each.
    Vec2i CellsThatFit() const;

private:
    void Arrange(const Rect& area, std::span<Rect> cells) const override;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    int _columns = 0;
};

}  // namespace engine
