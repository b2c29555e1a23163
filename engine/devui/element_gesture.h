#pragma once

#include "engine/devui/elements/button_element.h"
#include "engine/devui/elements/scroll_element.h"
#include "engine/platform/touch.h"

namespace engine {

/// Turns the touches on a tree of elements into presses, taps and scrolling. A finger that moves up or down far enough
/// scrolls instead of tapping, and a second finger calls the first one's press off.
class ElementGesture {
public:
    /// `event` is in points, and `under` is the element at its position, if any.
    void Take(const TouchEvent& event, Element* under);
    /// Lets a held control repeat, and a flung view glide.
    void Advance(float seconds);

    /// The nearest element that can scroll, from `element` upwards.
    static ScrollElement* ScrollerOf(Element* element);

private:
    void Begin(const TouchEvent& event, Element* under);
    void Move(const TouchEvent& event);
    void End(Element* under);
    void CallOffPress();

    std::optional<int> _finger;
    Vec2 _start;
    Ref<ControlElement> _control;
    Ref<ScrollElement> _scroller;
    bool _isScrolling = false;
    float _scrolledThisFrame = 0;
    /// Points a second.
    float _speed = 0;
};

}  // namespace engine
