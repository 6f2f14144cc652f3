#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace brenvale {

/// Pixels read back from a drawn frame or a render texture. Rows run from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    /// Counted from the lower left corner, like screen positions.
    Color32 at(int x, int y) const;

    /// Writes the colours without their alpha. False if the file could not be written.
    [[nodiscard]] bool savePng(const std::string& path) const;
};

}  // namespace brenvale
