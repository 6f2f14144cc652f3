#pragma once

#include "engine/math/Vec3.h"

namespace brenvale {

/// A rotation. Angles are in degrees, and a positive turn about z takes x towards y.
struct Quat {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;

    constexpr Quat() = default;
    constexpr Quat(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quat identity() { return {}; }
    /// Turns about the fixed axes z, then x, then y.
    static Quat fromEuler(Vec3 degrees);
    static Quat fromEuler(float xDegrees, float yDegrees, float zDegrees) {
        return fromEuler({xDegrees, yDegrees, zDegrees});
    }
    /// The identity when the axis is zero.
    static Quat angleAxis(float degrees, Vec3 axis);
    /// Points z along `forward`, with y as near to `up` as it can be; the identity when `forward` is zero.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    /// The shortest turn between two directions. Opposite ones in the xy plane turn about z.
    static Quat fromTo(Vec3 from, Vec3 to);

    /// The angles that `fromEuler` takes, each in [0, 360).
    Vec3 euler() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    bool isFinite() const { return std::isfinite(x + y + z + w); }
};

/// Applies `b` first.
constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Quat& operator*=(Quat& a, Quat b) {
    return a = a * b;
}

constexpr Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 axis{q.x, q.y, q.z};
    const Vec3 side = cross(axis, v) * 2.f;
    return v + side * q.w + cross(axis, side);
}

constexpr float dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Approximate: the same rotation to within about a sixth of a degree.
constexpr bool operator==(Quat a, Quat b) {
    constexpr float kTolerance = 1e-6f;
    return dot(a, b) * sign(dot(a, b)) > 1.f - kTolerance;
}

/// Degrees in 0..180.
float angle(Quat a, Quat b);

// All of these take the shorter way round.
Quat lerp(Quat from, Quat to, float t);
Quat lerpUnclamped(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat slerpUnclamped(Quat from, Quat to, float t);
Quat rotateTowards(Quat current, Quat target, float maxDegrees);

}  // namespace brenvale
