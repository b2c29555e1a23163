#pragma once

namespace engine {

/// The keys that the game can ask about. A phone's back key is `Escape`.
// clang-format off
enum class Key {
    None, Escape, Enter, Space, Tab, Backspace, Delete, Backquote, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::F12) + 1;

}  // namespace engine
