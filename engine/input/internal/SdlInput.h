#pragma once

#include <SDL.h>

#include "engine/math/Vec2.h"

namespace brenvale {

/// Where the picture lies in the window.
struct WindowLayout {
    Vec2 windowPoints;   ///< The window's size in the units of mouse events.
    Vec2 surfacePixels;  ///< The same in device pixels: larger on a dense display.
    Vec2 pictureOrigin;  ///< Pixels from the surface's lower left. The picture's size is `Screen`'s.
};

/// Translates SDL's input events for `InputQueue`.
namespace SdlInput {

/// Call before SDL starts: keeps it from copying touches as mouse events and the reverse.
void configure();

/// Events of other kinds are ignored.
void translate(const SDL_Event& event, const WindowLayout& layout);

}  // namespace SdlInput
}  // namespace brenvale
