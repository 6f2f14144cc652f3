#pragma once

#include "engine/math/Scalar.h"
#include "engine/math/Vec2.h"

namespace brenvale {

/// x right, y up, z away from the viewer.
struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue = 0.f) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vec3(Vec2 flat, float zValue = 0.f) : x(flat.x), y(flat.y), z(zValue) {}

    static constexpr Vec3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vec3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vec3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vec3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vec3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vec3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vec3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vec3 back() { return {0.f, 0.f, -1.f}; }

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec2 xz() const { return {x, z}; }
    constexpr Vec3 withX(float value) const { return {value, y, z}; }
    constexpr Vec3 withY(float value) const { return {x, value, z}; }
    constexpr Vec3 withZ(float value) const { return {x, y, value}; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// Zero for a vector too short to have a direction.
    Vec3 normalized() const {
        const float size = length();
        return size > kTinyLength ? Vec3{x / size, y / size, z / size} : Vec3{};
    }

    constexpr Vec3& operator+=(Vec3 other) { return *this = {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3& operator*=(float factor) { return *this = {x * factor, y * factor, z * factor}; }
    constexpr Vec3& operator/=(float divisor) { return *this = {x / divisor, y / divisor, z / divisor}; }
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return a += b;
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return a -= b;
}
constexpr Vec3 operator-(Vec3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vec3 operator*(Vec3 v, float factor) {
    return v *= factor;
}
constexpr Vec3 operator*(float factor, Vec3 v) {
    return v *= factor;
}
constexpr Vec3 operator/(Vec3 v, float divisor) {
    return v /= divisor;
}

/// Approximate: points closer than `kTinyLength` are equal.
constexpr bool operator==(Vec3 a, Vec3 b) {
    return (a - b).lengthSquared() < kTinyLength * kTinyLength;
}

constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
/// The product component by component.
constexpr Vec3 scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}
constexpr Vec3 lerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}
/// `normal` must have length 1.
constexpr Vec3 reflect(Vec3 v, Vec3 normal) {
    return v - normal * (2.f * dot(v, normal));
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 clampLength(Vec3 v, float maxLength);
/// The part of `v` along `direction`; zero when that is zero.
Vec3 project(Vec3 v, Vec3 direction);
/// Degrees in 0..180; 0 when either is zero.
float angle(Vec3 a, Vec3 b);
/// `angle`, negative when the turn runs against `axis`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Turns the direction and blends the length; `t` is clamped.
Vec3 slerp(Vec3 from, Vec3 to, float t);
/// A critically damped spring that takes about `smoothTime` to arrive. The caller keeps `velocity`.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

}  // namespace brenvale
