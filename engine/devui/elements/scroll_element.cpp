/*
 * Lays its content out at full height, shifts it by one offset and paints it clipped, with a bar
 * on top. Scrolling only changes that offset; the next arrangement clamps it and refreshes the
 * shares that `CanScroll` and the painting read.
 */
#include "engine/devui/elements/scroll_element.h"

#include "engine/ui/paint/box_painting.h"

namespace engine {
namespace {

constexpr float kBarWidth = 3;
constexpr float kShortestBar = 20;

}  // namespace

void ScrollElement::ScrollBy(float distance) {
    _offset += distance;
    MarkChanged();
}

void ScrollElement::Reveal(const Rect& bounds) {
    const Rect view = InnerBounds();
    // Since y grows upwards, bounds past the top edge need a negative distance. Bounds that stick
    // out at both ends are aligned by their top.
    if (bounds.Max().y > view.Max().y) {
        ScrollBy(view.Max().y - bounds.Max().y);
    } else if (bounds.y < view.y) {
        ScrollBy(view.y - bounds.y);
    }
}

void ScrollElement::ArrangeInner(const Rect& inner) {
    const float height = std::max(inner.height, Element::InnerHeight(inner.width));
    // Content 300 high in a view of 100 allows offsets of 0 to 200. At 200 its lower edge meets
    // the view's.
    _offset = Clamp(_offset, 0, height - inner.height);
    Element::ArrangeInner({inner.x, inner.Max().y + _offset - height, inner.width, height});
    if (height > 0) SetBar(_offset / height, inner.height / height);
}

void ScrollElement::PaintInner(const Painter& painter) {
    const Rect& view = Bounds();
    const auto toList = [&](Vec2 point) { return Vec2(painter.toList * Vec4(point, 0, 1)); };
    const Rect clip = Rect::FromMinMax(toList(view.Min()), toList(view.Max()));
    Painter clipped = painter;
    clipped.clip = painter.clip ? painter.clip->Intersection(clip) : clip;
    Element::PaintInner(clipped);

    if (!CanScroll()) return;
    const float length = std::max(view.height * _shownShare, kShortestBar);
    // `_shownShare` is below 1 here, so the division holds. A view of 100 showing a tenth has a
    // bar of 20, not 10, and `above` runs from 0 to 80.
    const float above = (view.height - length) * Clamp01(_shareAbove / (1 - _shownShare));
    const Rect bar{view.Max().x - kBarWidth, view.Max().y - above - length, kBarWidth, length};
    PaintBox(clipped, bar, {.radius = kBarWidth}, kWhite.WithAlpha(0.4f), nullptr);
}

void ScrollElement::SetBar(float shareAbove, float shownShare) {
    _shareAbove = shareAbove;
    _shownShare = shownShare;
}

}  // namespace engine
