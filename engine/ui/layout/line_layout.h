#pragma once

#include "engine/ui/layout/child_layout.h"

namespace engine {

/// Children one after another, each of its own size. Those whose size along the line is 0 share the room that is left,
/// and those whose size across it is 0 fill it.
class LineLayout : public ChildLayout {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

protected:
    explicit LineLayout(bool isRow) : _isRow(isRow) {}

private:
    void Arrange(const Rect& area, std::span<Rect> cells) const override;
    /// Gives the cells that ask for no size theirs, and tells how long the line is then.
    float ShareRoom(Vec2 room, std::span<Rect> cells) const;

    bool _isRow;
    float _spacing = 0;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(true) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(false) {}
};

}  // namespace engine
