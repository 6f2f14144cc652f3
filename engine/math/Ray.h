#pragma once

#include <optional>

#include "engine/math/Vec3.h"

namespace brenvale {

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();  ///< Of length 1.

    constexpr Ray() = default;
    Ray(Vec3 start, Vec3 heading) : origin(start), direction(heading.normalized()) {}

    constexpr Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = Vec3::up();  ///< Of length 1.
    Vec3 point;                ///< Any point of the plane.

    constexpr Plane() = default;
    Plane(Vec3 facing, Vec3 through) : normal(facing.normalized()), point(through) {}

    /// Positive on the side that the normal points to.
    constexpr float signedDistance(Vec3 p) const { return dot(p - point, normal); }

    /// How far along the ray it meets either face; nothing when it runs parallel or away.
    std::optional<float> raycast(const Ray& ray) const {
        constexpr float kParallel = 1e-7f;
        const float approach = dot(ray.direction, normal);
        if (std::abs(approach) < kParallel) return std::nullopt;
        const float travel = -signedDistance(ray.origin) / approach;
        return travel >= 0.f ? std::optional(travel) : std::nullopt;
    }
};

}  // namespace brenvale
