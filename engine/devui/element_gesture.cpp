/*
 * Follows one finger from down to up and decides whether it taps a control or scrolls a view.
 * `Take` handles the touch events, while `Advance`, called with the time passed, measures the
 * scrolling speed and spends it as a glide once the finger is gone. `_scroller` and `_speed`
 * therefore outlive the touch, until the next `Begin` resets everything.
 */
#include "engine/devui/element_gesture.h"

#include <utility>

namespace engine {
namespace {

/// How far a finger may wander, in points, and still tap.
constexpr float kTapSlop = 8;
constexpr float kSpeedSmoothingSeconds = 0.05f;
constexpr float kGlideSeconds = 0.25f;
constexpr float kSlowestGlide = 30;

bool Answers(const Ref<ControlElement>& control) {
    return control && control->IsEnabledInTree() && control->IsShownInTree();
}

}  // namespace

void ElementGesture::Take(const TouchEvent& event, Element* under) {
    // A second finger never becomes `_finger`, so its later events are ignored, while the first
    // may go on scrolling.
    if (event.phase == TouchPhase::Down) return _finger ? CallOffPress() : Begin(event, under);
    if (_finger != event.finger) return;
    Move(event);
    if (event.Ends()) End(event.phase == TouchPhase::Up ? under : nullptr);
}

void ElementGesture::Advance(float seconds) {
    if (seconds <= 0) return;
    if (_finger) {
        const float speed = std::exchange(_scrolledThisFrame, 0.0f) / seconds;
        // A finger that rests before it lifts adds no distance, so the speed sinks towards 0 and
        // the view does not glide.
        _speed = Lerp(_speed, speed, seconds / kSpeedSmoothingSeconds);
        if (Answers(_control)) _control->Hold(seconds);
    } else if (_scroller && std::abs(_speed) > kSlowestGlide) {
        _scroller->ScrollBy(_speed * seconds);
        // From 300 points a second, the glide falls to the limit of 30 after about 0.58 seconds.
        _speed *= std::exp(-seconds / kGlideSeconds);
    }
}

ScrollElement* ElementGesture::ScrollerOf(Element* element) {
    for (; element; element = element->Parent()) {
        auto* scroller = dynamic_cast<ScrollElement*>(element);
        if (scroller && scroller->CanScroll() && scroller->IsEnabledInTree()) return scroller;
    }
    return nullptr;
}

void ElementGesture::Begin(const TouchEvent& event, Element* under) {
    *this = {};
    _finger = event.finger;
    _start = event.position;
    _scroller = ScrollerOf(under);
    _control = dynamic_cast<ControlElement*>(under);
    if (!Answers(_control)) _control = nullptr;
    if (_control) _control->Press();
}

void ElementGesture::Move(const TouchEvent& event) {
    if (!_scroller) return;
    if (!_isScrolling && std::abs(event.position.y - _start.y) > kTapSlop) {
        _isScrolling = true;
        CallOffPress();
    }
    if (!_isScrolling) return;
    // The distance covered before scrolling began is not made up: after two moves of 5 points, the
    // view scrolls by 5.
    _scroller->ScrollBy(event.delta.y);
    _scrolledThisFrame += event.delta.y;
}

void ElementGesture::End(Element* under) {
    // `CallOffPress` clears `_control`, so a copy is needed for the tap. The tap comes last, when
    // the gesture is already in order, because it may rebuild the elements.
    const Ref<ControlElement> control = _control;
    _finger.reset();
    CallOffPress();
    if (Answers(control) && under == control.Get()) control->Tap();
}

void ElementGesture::CallOffPress() {
    if (_control) _control->Release();
    _control = nullptr;
}

}  // namespace engine
