#pragma once

#include "engine/devui/elements/element.h"

namespace engine {

/// Shows as much of its children as fits, and scrolls up and down by dragging or with a wheel. It asks for no height
/// of its own and grows, so its parents must grow too or have a height. Its style class is "scroll".
class ScrollElement : public Element {
public:
    ScrollElement() { AddClass("scroll"); }

    /// Whether anything lies beyond its edges.
    bool CanScroll() const { return _shownShare < 1; }
    /// A positive distance, in points, moves on towards the end. It stops at both ends.
    virtual void ScrollBy(float distance);
    /// Scrolls just far enough for `bounds`, which lie in its content, to show.
    void Reveal(const Rect& bounds);

protected:
    ElementStyle DefaultStyle() const override { return {.grow = 1}; }
    float InnerHeight(float /*width*/) override { return 0; }
    void ArrangeInner(const Rect& inner) override;
    void PaintInner(const Painter& painter) override;
    bool KeepsTouches() const override { return CanScroll() || Element::KeepsTouches(); }

    /// The scroll bar: which share of the content lies above the view, and which shows.
    void SetBar(float shareAbove, float shownShare);

    /// How far the content is moved up.
    float _offset = 0;

private:
    float _shareAbove = 0;
    float _shownShare = 1;
};

}  // namespace engine
