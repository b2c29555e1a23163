#pragma once

#include <chrono>

#include "engine/base/callback_list.h"
#include "engine/devui/elements/label_element.h"

namespace engine {

/// The base of whatever answers a finger. It is large enough for one unless a style says otherwise.
class ControlElement : public LabelElement {
public:
    /// The surface calls these, and only while the control is enabled. Any of them may destroy it. A press ends with
    /// `Release`, and then with `Tap` if the finger lifted on the control without having scrolled.
    virtual void Press() { _isPressed = true; }
    virtual void Hold(float /*seconds*/) {}
    void Release() { _isPressed = false; }
    virtual void Tap() {}

protected:
    using LabelElement::LabelElement;

    ElementStyle DefaultStyle() const override;
    Color Background() const override;
    bool KeepsTouches() const override { return true; }

private:
    bool _isPressed = false;
};

/// Its style class is "button".
class ButtonElement : public ControlElement {
public:
    explicit ButtonElement(std::string_view text = {}) : ControlElement(text, "button") {}

    CallbackList<>& Clicked() { return _clicked; }

    void Tap() override { _clicked.Raise(); }

private:
    CallbackList<> _clicked;
};

/// A button that clicks when it is tapped, and again and again while it is held: first after `delay`, then every
/// `interval`, and at most once a frame.
class RepeatButtonElement : public ButtonElement {
public:
    RepeatButtonElement(std::string_view text, std::chrono::milliseconds delay, std::chrono::milliseconds interval)
        : ButtonElement(text), _delay(delay), _interval(interval) {}

    void Press() override;
    void Hold(float seconds) override;
    void Tap() override;

private:
    std::chrono::duration<float> _delay;
    std::chrono::duration<float> _interval;
    float _untilNext = 0;
    bool _hasRepeated = false;
};

}  // namespace engine
