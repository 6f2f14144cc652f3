#pragma once

#include <algorithm>

#include "engine/math/Vec2.h"

namespace brenvale {

/// Something that a bot sees moving in the plane of the game.
struct Mover {
    Vec2 position;
    Vec2 velocity;

    /// Where it will be if it keeps going.
    Vec2 after(float seconds) const { return position + velocity * seconds; }
};

/// How near a straight path comes to `point`.
inline float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return distance(point, lerp(from, to, dot(point - from, along) / std::max(along.lengthSquared(), 1e-6F)));
}

/// One of `count` directions spread evenly round the circle, anticlockwise from `first`.
inline Vec2 compassPoint(int index, int count, Vec2 first = Vec2::up()) {
    return rotated(first, 360.F * static_cast<float>(index) / static_cast<float>(count));
}

}  // namespace brenvale
