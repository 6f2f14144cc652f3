#pragma once

#include "engine/math/Vec2.h"
#include "games/checkers/Casella.h"

namespace brenvale::checkers {

// Measures in world units. The board's lower left corner is the origin, and a square is one unit.
inline constexpr Vec2 kBoardSize{kLato, kLato};
inline constexpr Vec2 kMiddle = kBoardSize / 2;
/// The view that the camera keeps whole, about the board's middle: the board with its frame and shadow, which
/// is 9.15 wide, and the table at either end.
inline constexpr Vec2 kField{9.2F, 16.4F};

}  // namespace brenvale::checkers
