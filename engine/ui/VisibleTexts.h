#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace brenvale {

struct VisibleText {
    /// Without markup.
    std::string text;
    /// Its middle, from (0, 0) at the screen's lower left to (1, 1).
    Vec2 position;
};

/// The texts of the world, then those of the interface from the bottom up. Left out are those that are
/// empty, faded out or scaled to nothing, and those whose middle is off screen, masked or under solid
/// paint of the interface. Needs no graphics device, but may read pictures: not for every frame.
std::vector<VisibleText> visibleTexts();

}  // namespace brenvale
