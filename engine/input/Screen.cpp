/*
 * Keeps the picture's size as a system of the current world, starting from the default size.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace brenvale::Screen {
namespace {

struct ScreenSize final : System {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

ScreenSize& screen() {
    return world().system<ScreenSize>();
}

}  // namespace

int width() {
    return screen().width;
}

int height() {
    return screen().height;
}

Vec2 size() {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

float aspect() {
    return size().x / size().y;
}

void setSize(int width, int height) {
    // At least 1, which keeps the divisions in aspect() and ScreenPoint::ofPixels away from 0.
    screen().width = std::max(width, 1);
    screen().height = std::max(height, 1);
}

}  // namespace brenvale::Screen
