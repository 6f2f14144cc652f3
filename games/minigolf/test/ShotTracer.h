#pragma once

#include <algorithm>
#include <limits>

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Time.h"
#include "games/minigolf/layout.h"
#include "tools/driver/bots/Mover.h"

namespace brenvale::minigolf {

/// Where a shot goes, worked out with casts against the rails and the obstacles as they stand now.
struct ShotTrace {
    bool holes = false;
    /// Bounces before the ball reached the hole, or in all.
    int bounces = 0;
    /// How close the ball's centre came to the hole's.
    float nearest = std::numeric_limits<float>::infinity();
};

/// How far a ball rolls while its drag rises from 0 to `brakeTo` in `seconds`.
inline float brakingDistance(float speed, float seconds, float brakeTo) {
    float distance = 0;
    for (float time = 0; time < seconds; time += kPhysicsStep) {
        speed /= 1 + brakeTo * time / seconds * kPhysicsStep;
        distance += speed * kPhysicsStep;
    }
    return distance;
}

/// Follows a ball from `from` along `direction` at `speed`, that is braked after `bouncesBeforeBraking`.
inline ShotTrace traceShot(Vec2 from, Vec2 direction, float speed, Vec2 hole, int bouncesBeforeBraking,
                           float brakingSeconds, float brakeTo) {
    constexpr float kLongest = 200;
    constexpr float kDrops = kBallRadius + kHoleReach;
    ShotTrace trace;
    Vec2 at = from;
    Vec2 heading = direction.normalized();
    float left = kLongest;
    for (int bounce = 0; bounce < 40 && left > 0; ++bounce) {
        const Hit2D hit = Physics2D::circleCast(at, kBallRadius, heading, left, kCourseLayer);
        const float run = hit ? hit.distance : left;
        const Vec2 end = at + heading * run;
        const float near = distanceToSegment(hole, at, end);
        trace.nearest = std::min(trace.nearest, near);
        if (near < kDrops) {
            trace.holes = true;
            return trace;
        }
        if (!hit) break;
        left -= run;
        at = end + hit.normal * 0.001F;
        heading = heading - hit.normal * 2 * dot(heading, hit.normal);
        ++trace.bounces;
        if (trace.bounces == bouncesBeforeBraking) left = brakingDistance(speed, brakingSeconds, brakeTo);
    }
    return trace;
}

}  // namespace brenvale::minigolf
