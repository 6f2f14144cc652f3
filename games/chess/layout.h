#pragma once

#include "engine/math/Vec2.h"

namespace brenvale::chess {

/// The board with its frame is 8.8 wide.
inline constexpr Vec2 kField{9, 16};

}  // namespace brenvale::chess
