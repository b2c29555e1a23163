/*
 * Computes roots, cycling indices and readable byte counts.
 */
#include "framework/core/extensions/number_ext.h"

#include <array>

#include "engine/base/text/number_format.h"

namespace framework {

float SingleExt::Root(float value, int degree) {
    return degree < 2 ? value : std::pow(value, 1 / static_cast<float>(degree));
}

int IntegerExt::MapAsIndex(int value, int step, int length) {
    if (step == 0 || length == 0) return 0;
    return FloorToInt(std::fmod(static_cast<float>(value) / static_cast<float>(step), static_cast<float>(length)));
}

std::string IntegerExt::FormatAsSize(int64_t bytes) {
    static constexpr std::array kSuffixes{"Bytes", "KB", "MB", "GB", "TB", "PB"};
    auto value = static_cast<double>(bytes);
    size_t unit = 0;
    // Moves to the next unit once the rounded quotient reaches 1, so just above half a unit: 512
    // bytes stay "512.0Bytes", as 0.5 rounds to 0, while 513 become "0.5KB".
    for (; unit + 1 < kSuffixes.size() && RoundHalfToEven(value / 1024) >= 1; ++unit) value /= 1024;
    return FormatGrouped(value, 1) + kSuffixes[unit];
}

}  // namespace framework
