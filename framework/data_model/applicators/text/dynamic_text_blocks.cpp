/*
 * Implements the blocks of a dynamic text and the easing of its numbers. A value arrives as
 * `std::any` and is turned into text. A text block stores that, while a number block parses it and
 * makes it the target of its lerper. Rendering reads the lerper's current number and passes it
 * through the formatter.
 */
#include <cmath>
#include <limits>

#include "engine/base/math/scalar.h"
#include "engine/base/text/number_format.h"
#include "engine/base/text/number_parse.h"
#include "framework/data_model/applicators/text/dynamic_text.h"

namespace framework {
namespace {

/// Going by the text keeps a float's 0.1 at 0.1, where widening it would not.
double ParseNumber(const std::string& text) {
    // Falls back to comparing with the texts that `FormatNumber` gives for NaN and the infinities,
    // so those values can be shown too.
    if (const std::optional<double> number = ParseDouble(text)) return *number;
    using Limits = std::numeric_limits<double>;
    for (const double special : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
        if (text == FormatNumber(special)) return special;
    }
    throw ArgumentFailure("\"{}\" is not a number", text);
}

}  // namespace

// The settings are held by value, so later changes to the caller's settings do not reach this
// number.
DynamicText::Lerper::Lerper(LerpSettings settings, int maxDigitsAfterPoint, bool smooth)
    : _lerpSettings(std::move(settings)), _smooth(smooth), _maxDigitsAfterPoint(maxDigitsAfterPoint) {}

void DynamicText::Lerper::SetTargetValue(double target) {
    _start = _current;
    _target = target;
    _elapsedTime = 0;
    Update(0);
    // There is no way to or from a number that is not finite.
    if (Duration() <= 0 || !std::isfinite(_target - _start)) CompleteLerp();
}

bool DynamicText::Lerper::Update(float delta) {
    // Also the way out for a number that is not smooth: its duration is 0, so it never moves here
    // and relies on `CompleteLerp`.
    if (_elapsedTime >= Duration()) return false;
    _elapsedTime += delta;
    const double candidate = Lerp(_start, _target, _lerpSettings.EasedShare(_elapsedTime));
    const float lastDigit = std::pow(0.1f, static_cast<float>(_maxDigitsAfterPoint));
    // Steps too small to show are held back while time runs on. With 2 digits a move must exceed
    // about 0.01, with 0 digits 1. The last step is let through whatever its size, so that the
    // number reaches the end of its easing.
    const bool shows = std::abs(candidate - _current) > lastDigit || _elapsedTime >= Duration();
    if (shows) _current = candidate;
    return shows;
}

// Nothing is reported, and the next `Update` returns false because the time is used up. The caller
// has to render by itself.
void DynamicText::Lerper::CompleteLerp() {
    _current = _target;
    _elapsedTime = Duration();
}

double DynamicText::Lerper::Lerp(double a, double b, double t) {
    // A share outside 0..1 is held at the ends, so the number does not overshoot.
    return a + (b - a) * Clamp(t, 0, 1);
}

DynamicText::TextBlock DynamicText::TextBlock::Static(std::string_view text) {
    TextBlock block;
    block._value = text;
    return block;
}

DynamicText::TextBlock DynamicText::TextBlock::DynamicText() {
    TextBlock block;
    block._isDynamic = true;
    return block;
}

DynamicText::TextBlock DynamicText::TextBlock::DynamicNumber(Lerper lerper, FormatterPointer formatter) {
    TextBlock block = DynamicText();
    // Having a lerper is what makes `IsNumber` true.
    block.NumberLerper = std::move(lerper);
    block.Formatter = std::move(formatter);
    return block;
}

void DynamicText::TextBlock::SetValue(const std::any& value, bool immediate) {
    if (!_isDynamic) throw NotSupportedFailure("A static block of text takes no value");
    if (!IsNumber()) {
        // Text is replaced at once, whatever `immediate` says.
        _value = BoxedToText(value);
        return;
    }
    // Parsing comes first, so a value that is no number throws and leaves the old target in place.
    NumberLerper->SetTargetValue(ParseNumber(BoxedToText(value)));
    if (immediate) NumberLerper->CompleteLerp();
}

std::string DynamicText::TextBlock::GetValue() const {
    if (!IsNumber()) return _value;
    // A missing formatter is noticed on rendering, not when the block is made.
    if (!Formatter) throw NullFailure("A number block has no formatter");
    return Formatter->Format(NumberLerper->Current(), NumberLerper->MaxDigitsAfterPoint());
}

void DynamicText::TextBlock::AppendTo(std::string& text) const {
    // Appends stored text directly, without the copy that `GetValue` would return.
    IsNumber() ? text += GetValue() : text += _value;
}

}  // namespace framework
