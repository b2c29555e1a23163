#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout/ui_rect.h"

namespace engine {

/// Gives each active child that has a `UiRect` a cell inside its own object's rectangle, in the order of the children.
/// The child takes the place and the size of its cell, so animate an object inside it rather than the child itself.
class ChildLayout : public Component {
public:
    static void Describe(TypeBuilder<ChildLayout>& type);

    /// The object's enabled layout, or null.
    static ChildLayout* On(const SceneObject& object);

    const Margins& Padding() const { return _padding; }
    /// The rectangle that it arranges in, padding included.
    Rect LocalRect() const { return UiRect::Of(Node()); }

    /// The engine calls this in frames in which something has changed.
    void AssignCells();

    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;

protected:
    /// Each cell comes with the size that its child asks for, and leaves with its place and size inside `area`.
    virtual void Arrange(const Rect& area, std::span<Rect> cells) const = 0;

    /// Where the cells sit when they leave room.
    Anchor _align = Anchor::Center;

private:
    Margins _padding;
    std::vector<Rect> _cells;
};

}  // namespace engine
