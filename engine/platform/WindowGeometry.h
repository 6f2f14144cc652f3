#pragma once

#include "engine/platform/CommandLine.h"
#include "engine/render/FrameDrawer.h"

namespace brenvale {

/// The default portrait window, shrunk with its shape kept when the display has less room.
WindowSize firstWindowSize(WindowSize room);

/// The part of a surface that shows the game: all of it, or the middle 3:4 of a wider one.
Viewport pictureIn(WindowSize surface);

}  // namespace brenvale
