#pragma once

#include "engine/devui/element_gesture.h"
#include "engine/render/draw_queue.h"

namespace engine {

/// The top of a tree of elements: it lays its children out in the screen's safe area, draws them over the whole game
/// and keeps the touches that begin on them. With nothing visible in it, it does no work.
class ElementSurface final : public Element, public ITouchOverlay {
public:
    /// A higher `order` lies over a lower one.
    explicit ElementSurface(int order = 0);

    /// Brings every style and all bounds up to date.
    void LayOut();

    /// For tests: scrolls the first shown element with that name or text into view, on whichever surface it is, and
    /// gives its centre in pixels. None when there is no such element.
    static std::optional<Vec2> Locate(std::string_view nameOrText);

    bool Covers(Vec2 position) override { return PickPixel(position) != nullptr; }
    void OnTouch(const TouchEvent& event) override;
    void OnWheel(Vec2 position, float notches) override;

private:
    bool HasVisibleChild() const;
    Element* PickPixel(Vec2 position);
    void Advance();
    void Draw(DrawQueue& queue);

    int _order;
    ElementGesture _gesture;
    DrawList _list;
};

}  // namespace engine
