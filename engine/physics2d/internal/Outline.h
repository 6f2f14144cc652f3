#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vec2.h"

namespace brenvale::physics {

using Outline = std::vector<Vec2>;

/// Positive for an anticlockwise outline.
float signedArea(const Outline& outline);

/// Cuts an outline into convex, anticlockwise parts of at most `maxCorners` corners each. Gives nothing for
/// one that has no area or crosses itself.
std::vector<Outline> convexParts(Outline outline, std::size_t maxCorners);

}  // namespace brenvale::physics
