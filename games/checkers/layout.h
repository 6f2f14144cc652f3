#pragma once

#include "engine/math/Vec2.h"
#include "games/checkers/Casella.h"

namespace brenvale::checkers {

// Measures in world units. The board's lower left corner is the origin, and a square is one unit.
inline constexpr Vec2 kBoardSize{kLato, kLato};
inline constexpr Vec2 kMiddle = kBoardSize / 2;
/// The view that the camera keeps whole, about the board's middle. The board with its frame is 8.9 wide.
inline constexpr Vec2 kField{9, 16};

}  // namespace brenvale::checkers
