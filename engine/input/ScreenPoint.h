#pragma once

#include "engine/math/Vec2.h"

namespace brenvale {

/// A place on the picture, both in pixels from its lower left and as a viewport point, which runs from 0
/// to 1 across and up. Input carries both: the pixels are for hit tests on the interface, and the viewport
/// point is the same number at every resolution of one aspect ratio, so that the world points and canvas
/// points made from it, and so the match, do not depend on the size of the screen.
struct ScreenPoint {
    Vec2 pixels;
    Vec2 viewport;

    /// At the screen's present size.
    static ScreenPoint ofPixels(Vec2 pixels);
    static ScreenPoint ofViewport(Vec2 viewport);
};

}  // namespace brenvale
