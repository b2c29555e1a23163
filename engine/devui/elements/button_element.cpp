/*
 * Gives controls their look and makes a held button click repeatedly. Press starts a countdown
 * that Hold runs down, and Tap clicks only if no repeat has.
 */
#include "engine/devui/elements/button_element.h"

namespace engine {

ElementStyle ControlElement::DefaultStyle() const {
    return {.minWidth = 44,
            .minHeight = 44,
            .padding = Vec2(12, 4),
            .background = Color{0.23f, 0.28f, 0.4f},
            .radius = 8,
            .textAlignment = 0.5f};
}

Color ControlElement::Background() const {
    const Color background = LabelElement::Background();
    return _isPressed ? Lerp(background, kWhite, 0.25f) : background;
}

void RepeatButtonElement::Press() {
    ButtonElement::Press();
    _untilNext = _delay.count();
    _hasRepeated = false;
}

void RepeatButtonElement::Hold(float seconds) {
    _untilNext -= seconds;
    if (_untilNext > 0) return;
    // The overshoot shortens the next wait: with an interval of 0.1, a countdown at -0.03 restarts
    // at 0.07. The clamp drops clicks missed in a long frame.
    _untilNext = std::max(0.0f, _untilNext + _interval.count());
    _hasRepeated = true;
    // Raised last, since a callback may destroy the button.
    Clicked().Raise();
}

void RepeatButtonElement::Tap() {
    if (!_hasRepeated) ButtonElement::Tap();
}

}  // namespace engine
