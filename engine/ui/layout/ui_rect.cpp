/*
 * Works out an object's rectangle from its parent's and moves the object there. AnchoredRect finds
 * it in the parent's space, LocalRect gives the same size round the pivot in the object's own
 * space, and Place turns it into a position. New sizes, anchors and margins go through Changed,
 * which places an active object at once and marks the layout stale.
 */
#include "engine/ui/layout/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_world.h"
#include "engine/ui/layout/child_layout.h"

namespace engine {
namespace {

const RegisterTypes<UiRect> kTypes;

}  // namespace

void UiRect::Describe(TypeBuilder<UiRect>& type) {
    // In its place before any other component reads the object's position.
    type.ExecutionOrder(-10000);
    type.Field("anchor", &UiRect::_anchor);
    type.Field("size", &UiRect::_size);
    type.Field("offset", &UiRect::_offset);
    type.Field("margin", &UiRect::_margin);
    type.Field("pivot", &UiRect::_pivot);
    type.Field("anchorMin", &UiRect::_anchorMin);
    type.Field("anchorMax", &UiRect::_anchorMax);
    type.Field("placedAt", &UiRect::_placedAt);
}

Rect UiRect::Of(const SceneObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) return canvas->LocalRect();
    if (const auto* rect = object.GetComponent<UiRect>()) return rect->LocalRect();
    // An object with neither borrows the nearest rectangle above it, regardless of its own
    // position.
    return object.Parent() ? Of(*object.Parent()) : Rect{};
}

Rect UiRect::LocalRect() const {
    if (const auto* canvas = Node().GetComponent<Canvas>()) return canvas->LocalRect();
    const Vec2 size = AnchoredRect().Size();
    // The pivot is the origin: 200 by 100 with a pivot of (0.5, 0) runs from (-100, 0) to (100,
    // 100).
    return Rect::FromMinMax(-size * _pivot, size * (1.0f - _pivot));
}

void UiRect::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size) Changed();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    // `_placedAt` includes the offset, so taking it off makes (0, 0) the anchored place without
    // any offset.
    Node().SetLocalPosition(Vec3(position + _placedAt - _offset, Node().LocalPosition().z));
}

void UiRect::SetAnchor(Anchor anchor) {
    if (std::exchange(_anchor, anchor) != anchor) Changed();
}

void UiRect::SetMargin(const Margins& margin) {
    _margin = margin;
    Changed();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void UiRect::OnDisable() {
    CanvasWorld::MarkLayoutStale();
}

Rect UiRect::AnchoredRect() const {
    if (IsInLayout()) return *_cell;
    const Rect parent = Node().Parent() ? Of(*Node().Parent()) : Rect{};
    const Rect area = _margin.Inside(
        Rect::FromMinMax(parent.Min() + parent.Size() * _anchorMin, parent.Min() + parent.Size() * _anchorMax));
    // A size of 0 or less on an axis stretches over the area on that axis.
    return AlignInside(area, {_size.x > 0 ? _size.x : area.width, _size.y > 0 ? _size.y : area.height}, _anchor);
}

bool UiRect::IsInLayout() const {
    // A cell stays stored after its layout is gone or disabled, so it counts only while the parent
    // has an enabled one.
    return _cell && Node().Parent() && ChildLayout::On(*Node().Parent());
}

void UiRect::Place() {
    if (Node().GetComponent<Canvas>()) return;
    const Rect rect = AnchoredRect();
    const Vec2 home = rect.Min() + rect.Size() * _pivot + _offset;
    // Outside a layout the object moves only by the change of its home, which keeps any shift
    // given to it since: when home goes from 100 to 120, an object at 105 goes to 125. In a layout
    // the position is set outright, with z at 0.
    const Vec3 position = IsInLayout() ? Vec3(home, 0) : Node().LocalPosition() + Vec3(home - _placedAt, 0);
    // Must follow the line above, which still needs the old home.
    _placedAt = home;
    if (position != Node().LocalPosition()) Node().SetLocalPosition(position);
}

void UiRect::Changed() {
    if (Node().IsActive()) Place();
    CanvasWorld::MarkLayoutStale();
}

}  // namespace engine
