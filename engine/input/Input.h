#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/input/Finger.h"
#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

/// The input snapshot: taken at the start of each frame and the same for everyone who reads it.
///
/// A beginning and an end each last one snapshot and never share one, so a press and release that arrive
/// together are spread over two frames. Physics steps have snapshots of their own, under the same rule:
/// however many steps a frame has, exactly one step sees each beginning and each end.
/// Positions are pixels from the picture's lower left (see `Screen`). `InputQueue` is the feeding side.
namespace brenvale::Input {

/// In the order they landed, those that just ended included. Valid until the next snapshot.
std::span<const Finger> fingers();
int fingerCount();
std::optional<Finger> finger(int id);

bool hasMouse();
Vec2 mousePosition();
/// The same as a viewport point of the screen; see `Finger::viewport`.
Vec2 mouseViewport();
bool mouseWentDown(MouseButton button = MouseButton::Left);
bool mouseHeld(MouseButton button = MouseButton::Left);
bool mouseWentUp(MouseButton button = MouseButton::Left);
/// It went up because the window lost the focus, not because the player let go.
bool mouseWasCancelled(MouseButton button = MouseButton::Left);
/// Notches turned during this frame; y is positive away from the user.
Vec2 wheel();

/// True once for each press, however long the key repeats.
bool keyWentDown(Key key);
bool keyHeld(Key key);
bool keyWentUp(Key key);

/// UTF-8 typed during this frame, in order. Backspace appears as '\b' and Enter as '\n'; both repeat.
std::string_view typedText();
/// A text field turns this on while it has the focus; a device with no keyboard then shows one.
void setTextEntry(bool on);
bool textEntry();

}  // namespace brenvale::Input
