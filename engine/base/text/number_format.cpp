/*
 * Writes numbers through std::to_chars, which ignores the locale, and then edits the digits as
 * text. FormatTrimmed and FormatGrouped both build on FormatFixed, so they share its rounding, its
 * sign rule and its names for values that are not finite.
 */
#include "engine/base/text/number_format.h"

#include <charconv>

#include "engine/base/math/scalar.h"
#include "engine/base/text/letters.h"

namespace engine {
namespace {

const char* NameOfNonFinite(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

template <class Number>
std::string Shortest(Number value, std::chars_format format) {
    // Enough for the smallest double written without an exponent.
    char buffer[352];
    // With no precision given, to_chars writes the fewest digits that read back as the same value.
    return {buffer, std::to_chars(buffer, std::end(buffer), value, format).ptr};
}

template <class Number>
std::string FormatGeneral(Number value) {
    if (!std::isfinite(value)) return NameOfNonFinite(value);
    if (value == 0) return "0";
    const bool plain = std::abs(value) >= static_cast<Number>(1e-4) && std::abs(value) < static_cast<Number>(1e15);
    return plain ? Shortest(value, std::chars_format::fixed) : ToUpper(Shortest(value, std::chars_format::scientific));
}

void AddOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.') continue;
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached when every digit was a nine: 9.96 with one decimal is cut to 9.9, turns into 0.0 and
    // ends as 10.0.
    digits.insert(0, 1, '1');
}

/// Rounds the text and not the number, because 1.005 is a little less than it reads.
std::string RoundedDigits(double magnitude, size_t decimals) {
    std::string digits = Shortest(magnitude, std::chars_format::fixed);
    if (digits.find('.') == std::string::npos) digits += '.';
    // Index of the first digit dropped. For 1.005 with two decimals it is 4, where the 5 rounds
    // 1.00 up to 1.01.
    const size_t kept = digits.find('.') + 1 + decimals;
    const bool roundsUp = kept < digits.size() && digits[kept] >= '5';
    // Pads as well as cuts, so 2 becomes 2.00; with no decimals the point goes too.
    digits.resize(decimals > 0 ? kept : kept - 1, '0');
    if (roundsUp) AddOneToLastDigit(digits);
    return digits;
}

}  // namespace

std::string FormatNumber(double value) {
    return FormatGeneral(value);
}

std::string FormatNumber(float value) {
    return FormatGeneral(value);
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NameOfNonFinite(value);
    std::string text = RoundedDigits(std::abs(value), std::max(decimals, 0));
    // The sign is added after rounding, so -0.004 with two decimals gives 0.00.
    if (value < 0 && text.find_first_not_of("0.") != std::string::npos) text.insert(0, 1, '-');
    return text;
}

std::string FormatTrimmed(double value, int maxDecimals) {
    std::string text = FormatFixed(value, maxDecimals);
    // Without a point the zeros are part of the whole number, and 10 must not become 1.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatGrouped(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    if (!std::isfinite(value)) return text;
    const size_t firstDigit = text.front() == '-' ? 1 : 0;
    // Going from right to left keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Counting from the first digit keeps -123 from becoming -,123.
    for (size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

double RoundHalfToEven(double value, int decimals) {
    // From here up a double has no fraction, and scaling it could only overflow.
    if (std::abs(value) >= 0x1p52) return value;
    double scale = 1;
    // A negative count of decimals leaves the scale at 1 and so rounds to a whole number.
    for (int i = 0; i < std::min(decimals, 15); ++i) scale *= 10;
    return std::nearbyint(value * scale) / scale;
}

}  // namespace engine
