#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"

namespace brenvale {

/// The same outline running anticlockwise, without repeated points.
std::vector<Vec2> anticlockwise(std::vector<Vec2> polygon);

/// Cuts an anticlockwise polygon into triangles. One that crosses itself is covered only in part.
std::vector<std::array<std::uint32_t, 3>> triangulate(const std::vector<Vec2>& polygon);

}  // namespace brenvale
