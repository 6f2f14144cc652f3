#pragma once

namespace brenvale {

/// Keys with a character have its lower-case ASCII code, so `Key{'a'}` and `Key{'7'}` are keys too.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,  ///< Also the device's back key.
    Space = 32,
    Delete = 127,
    Up = 273,
    Down,
    Right,
    Left,
};

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

inline constexpr MouseButton kMouseButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

/// Mouse buttons share the space of pointer ids with the fingers: they are -1, -2 and -3.
constexpr int pointerId(MouseButton button) {
    return -1 - static_cast<int>(button);
}

}  // namespace brenvale
