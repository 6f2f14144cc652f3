#include "engine/platform/WindowGeometry.h"

#include <algorithm>

#include "engine/input/Screen.h"

namespace brenvale {
namespace {

/// Kept free for the title bar, which the display's usable area does not allow for.
constexpr int kTitleBarHeight = 48;

}  // namespace

WindowSize firstWindowSize(WindowSize room) {
    using Screen::kDefaultHeight, Screen::kDefaultWidth;
    const int height = std::min(
        {kDefaultHeight, room.height - kTitleBarHeight, room.width * kDefaultHeight / kDefaultWidth});
    return {std::max(height * kDefaultWidth / kDefaultHeight, 1), std::max(height, 1)};
}

Viewport pictureIn(WindowSize surface) {
    const int width = std::max(std::min(surface.width, surface.height * 3 / 4), 1);
    return {(surface.width - width) / 2, 0, width, surface.height};
}

}  // namespace brenvale
