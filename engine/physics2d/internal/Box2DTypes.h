#pragma once

#include <box2d/box2d.h>

#include <variant>

#include "engine/physics/internal/Pose.h"

namespace brenvale::physics {

/// A convex piece of a collider. Each becomes one fixture.
using Piece2D = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

inline const b2Shape& shapeOf(const Piece2D& piece) {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

inline b2Vec2 toBox2D(Vec3 v) {
    return {v.x, v.y};
}

inline Vec2 fromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

inline b2Transform toBox2D(const Pose& pose) {
    const Quat& q = pose.rotation;
    b2Transform transform;
    transform.p = toBox2D(pose.position);
    transform.q.s = 2 * q.z * q.w;
    transform.q.c = q.w * q.w - q.z * q.z;
    return transform;
}

inline Quat turnAboutZ(float radians) {
    return {0, 0, std::sin(radians / 2), std::cos(radians / 2)};
}

/// The same angle, within half a turn of `near`.
inline float unwrapped(float radians, float near) {
    return near + std::remainder(radians - near, 2 * kPi);
}

}  // namespace brenvale::physics
