/*
 * Maps keys to their names and back through one table indexed by the value of `Key`. The assertion
 * checks only the length, so the order must be kept in step with the enum by hand.
 */
#include "engine/platform/key.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "None", "Escape", "Enter", "Space", "Tab", "Backspace", "Delete", "Backquote", "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

}  // namespace

std::string_view KeyName(Key key) {
    return kNames[static_cast<int>(key)];
}

std::optional<Key> FindKey(std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (int i = 0; i < kKeyCount; ++i) {
        // Lengths must match too, so "f1" finds `F1` and never `F10`. "None" is found as
        // `Key::None`, which differs from no result.
        if (std::ranges::equal(kNames[i], name, sameLetter)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace engine
