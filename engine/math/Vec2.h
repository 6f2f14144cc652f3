#pragma once

#include "engine/math/Scalar.h"

namespace brenvale {

/// x right, y up.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vec2 zero() { return {0.f, 0.f}; }
    static constexpr Vec2 one() { return {1.f, 1.f}; }
    static constexpr Vec2 up() { return {0.f, 1.f}; }
    static constexpr Vec2 down() { return {0.f, -1.f}; }
    static constexpr Vec2 left() { return {-1.f, 0.f}; }
    static constexpr Vec2 right() { return {1.f, 0.f}; }

    constexpr Vec2 withX(float value) const { return {value, y}; }
    constexpr Vec2 withY(float value) const { return {x, value}; }

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    /// Zero for a vector too short to have a direction.
    Vec2 normalized() const {
        const float size = length();
        return size > kTinyLength ? Vec2{x / size, y / size} : Vec2{};
    }

    constexpr Vec2& operator+=(Vec2 other) { return *this = {x + other.x, y + other.y}; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = {x - other.x, y - other.y}; }
    constexpr Vec2& operator*=(float factor) { return *this = {x * factor, y * factor}; }
    constexpr Vec2& operator/=(float divisor) { return *this = {x / divisor, y / divisor}; }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return a += b;
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return a -= b;
}
constexpr Vec2 operator-(Vec2 v) {
    return {-v.x, -v.y};
}
constexpr Vec2 operator*(Vec2 v, float factor) {
    return v *= factor;
}
constexpr Vec2 operator*(float factor, Vec2 v) {
    return v *= factor;
}
constexpr Vec2 operator/(Vec2 v, float divisor) {
    return v /= divisor;
}

/// Approximate: points closer than `kTinyLength` are equal.
constexpr bool operator==(Vec2 a, Vec2 b) {
    return (a - b).lengthSquared() < kTinyLength * kTinyLength;
}

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
/// Positive when `b` is anticlockwise from `a`.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
/// Turned a quarter anticlockwise.
constexpr Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}
/// The product component by component.
constexpr Vec2 scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
constexpr Vec2 lerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
/// `normal` must have length 1.
constexpr Vec2 reflect(Vec2 v, Vec2 normal) {
    return v - normal * (2.f * dot(v, normal));
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep);
Vec2 clampLength(Vec2 v, float maxLength);
/// The part of `v` along `direction`; zero when that is zero.
Vec2 project(Vec2 v, Vec2 direction);
/// Degrees in 0..180; 0 when either is zero.
float angle(Vec2 a, Vec2 b);
/// Degrees in -180..180, positive anticlockwise.
float signedAngle(Vec2 from, Vec2 to);
/// Turned anticlockwise.
Vec2 rotated(Vec2 v, float degrees);
/// A critically damped spring that takes about `smoothTime` to arrive. The caller keeps `velocity`.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

}  // namespace brenvale
