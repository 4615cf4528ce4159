#pragma once

#include <cstddef>

namespace engine {

// The keys the game reads. Letters and digits are the main-row keys, whatever the layout
// prints on them; typed characters come through Input::TextInput instead.
enum class Key {
    Unknown,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};

inline constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Count);

}  // namespace engine
