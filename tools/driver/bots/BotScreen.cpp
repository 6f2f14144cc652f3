/*
 * Converts points between the bots' screen, the viewport and the real screen's pixels.
 */
#include "tools/driver/bots/BotScreen.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace brenvale::BotScreen {

Vec2 size() {
    return Canvas::screenSize() * kPixelsPerUnit;
}

Vec2 toViewport(Vec2 point) {
    return {point.x / size().x, point.y / size().y};
}

Vec2 fromViewport(Vec2 viewport) {
    return scale(viewport, size());
}

Vec2 fromPixels(Vec2 pixels) {
    return fromViewport({pixels.x / Screen::size().x, pixels.y / Screen::size().y});
}

// The width's ratio serves for any direction, as both screens have one shape: 1080 pixels to 540
// turns 100 into 50.
float fromPixels(float length) {
    return length * size().x / Screen::size().x;
}

}  // namespace brenvale::BotScreen
