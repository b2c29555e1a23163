/*
 * Formats numbers as plain rounded text, or shortened with a unit letter.
 */
#include "framework/data_model/applicators/text/numbers_formatter.h"

#include <cmath>
#include <utility>

#include "engine/base/text/number_format.h"

namespace framework {

std::string NumbersFormatter::FormatDefault(double value, int maxDigitsAfterPoint) {
    return FormatNumber(RoundHalfToEven(value, maxDigitsAfterPoint));
}

std::string BigNumbersFormatter::Format(double value, int maxDigitsAfterPoint) const {
    constexpr std::pair<double, char> kUnits[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [unit, suffix] : kUnits) {
        // Tries the largest unit first, and each starts at ten times itself: 9,999 stays plain.
        // Negative and non-finite numbers pass all units and get the default format.
        if (!std::isfinite(value) || value < 10 * unit) continue;
        return (value < 100 * unit ? FormatTrimmed(value / unit, 1) : FormatGrouped(value / unit)) + suffix;
    }
    return FormatDefault(value, maxDigitsAfterPoint);
}

}  // namespace framework
