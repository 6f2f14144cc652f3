#pragma once

#include <map>

#include "engine/render/DrawList.h"

namespace brenvale {

/// Tells how thickly a list paints one point, with no graphics device. It keeps the pages that it reads, so
/// it is meant to be short-lived.
class PaintProbe {
public:
    /// From 0 to 1. Clips are ignored, and a run-time texture counts as solid.
    float opacityAt(const DrawList& list, Vec2 point);

private:
    float alphaOf(const Brush& brush, Vec2 uv);

    std::map<int, Pixels> pages_;
};

}  // namespace brenvale
