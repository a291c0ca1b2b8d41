#pragma once

namespace kestrune::engine {

// The keys the game reads. Values are dense from 0 so per-key state fits in plain arrays.
enum class Key {
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    LeftCtrl, RightCtrl, Return, Escape, Space, LeftShift, RightShift, Tab, Backspace,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

inline constexpr int KeyCount = static_cast<int>(Key::F12) + 1;

} // namespace kestrune::engine
