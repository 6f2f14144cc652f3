#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/ScreenPoint.h"
#include "engine/math/Vec2.h"

/// The one way in for input: the window, the driver and the tests all report here, and `Input` shows the
/// result from the next frame on. Positions are pixels from the picture's lower left, or viewport points
/// for a reporter that works at no particular resolution, such as a computer player.
/// Reports that make no sense (lifting a finger that is not down, a key that is down already) are dropped.
namespace brenvale::InputQueue {

/// The reporter's own name for a finger. Any number will do; it is not the finger's `id` in `Input`.
using FingerKey = std::int64_t;

void fingerDown(FingerKey finger, Vec2 position);
void fingerMove(FingerKey finger, Vec2 position);
/// From 0 to 1 across and up the picture: the finger then has the same viewport point at any resolution.
void fingerDownAtViewport(FingerKey finger, Vec2 viewport);
void fingerMoveToViewport(FingerKey finger, Vec2 viewport);
void fingerUp(FingerKey finger);

void mouseMove(Vec2 position);
void mouseDown(MouseButton button = MouseButton::Left);
void mouseUp(MouseButton button = MouseButton::Left);
void wheel(Vec2 notches);

void keyDown(Key key);
void keyUp(Key key);
/// UTF-8, with '\b' for Backspace and '\n' for Enter.
void type(std::string_view text);

/// Cancels every finger and releases every button and key, as when the window loses the focus.
void releaseAll();

}  // namespace brenvale::InputQueue
