/*
 * Derives the missing half of a point from the screen's size at the call: at 540 by 960, pixels
 * (270, 240) give viewport (0.5, 0.25).
 */
#include "engine/input/ScreenPoint.h"

#include "engine/input/Screen.h"

namespace brenvale {

ScreenPoint ScreenPoint::ofPixels(Vec2 pixels) {
    return {pixels, {pixels.x / Screen::size().x, pixels.y / Screen::size().y}};
}

ScreenPoint ScreenPoint::ofViewport(Vec2 viewport) {
    return {scale(viewport, Screen::size()), viewport};
}

}  // namespace brenvale
