#pragma once

#include <cstdint>

namespace engine {

/// By the key's label, not its place. Letters, digits and function keys are each in sequence.
enum class Key : std::uint8_t {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown, Backquote,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Other, Count
    // clang-format on
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

/// Face buttons go by their place.
enum class PadButton : std::uint8_t {
    // clang-format off
    South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    Up, Down, Left, Right, Count
    // clang-format on
};

/// Right and up are positive.
enum class PadAxis : std::uint8_t { LeftX, LeftY, Count };

/// A button in this frame and the one before. A press is never missed: however short, it lasts a frame.
struct ButtonState {
    bool held = false;
    bool wasHeld = false;

    bool WentDown() const { return held && !wasHeld; }
    bool WentUp() const { return !held && wasHeld; }
    bool Changed() const { return held != wasHeld; }
};

} // namespace engine
