/*
 * Collects the sizes that the children ask for, lets the derived layout's Arrange turn them into
 * cells, and stores each cell in its child's UiRect, which reads its place from there. Enabling,
 * disabling and changes of children only mark the layout stale.
 */
#include "engine/ui/layout/child_layout.h"

#include "engine/ui/canvas_world.h"

namespace engine {
namespace {

// Both loops of AssignCells rely on this one test, so that cells and children pair up in the same
// order.
UiRect* ArrangedRectOf(const SceneObject& child) {
    return child.IsActiveSelf() ? child.GetComponent<UiRect>() : nullptr;
}

}  // namespace

void ChildLayout::Describe(TypeBuilder<ChildLayout>& type) {
    type.Field("align", &ChildLayout::_align);
    type.Field("padding", &ChildLayout::_padding);
}

ChildLayout* ChildLayout::On(const SceneObject& object) {
    auto* layout = object.GetComponent<ChildLayout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

void ChildLayout::AssignCells() {
    _cells.clear();
    for (const SceneObject& child : Node().Children()) {
        if (const UiRect* rect = ArrangedRectOf(child)) _cells.push_back({0, 0, rect->_size.x, rect->_size.y});
    }
    // Arrange can count on at least one cell; GridLayout would otherwise divide by zero columns.
    if (_cells.empty()) return;
    Arrange(_padding.Inside(LocalRect()), _cells);
    auto cell = _cells.begin();
    for (const SceneObject& child : Node().Children()) {
        if (UiRect* rect = ArrangedRectOf(child)) rect->_cell = *cell++;
    }
}

void ChildLayout::OnEnable() {
    CanvasWorld::MarkLayoutStale();
}

void ChildLayout::OnDisable() {
    CanvasWorld::MarkLayoutStale();
}

void ChildLayout::OnChildrenChanged() {
    CanvasWorld::MarkLayoutStale();
}

}  // namespace engine
