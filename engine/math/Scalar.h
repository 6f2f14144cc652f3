#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace brenvale {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

/// Crossed bounds are allowed: the lower one is tested first.
template <typename T>
    requires std::is_arithmetic_v<T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) return low;
    return value > high ? high : value;
}

constexpr float clamp01(float value) {
    return clamp(value, 0.f, 1.f);
}

constexpr float lerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
constexpr float lerp(float from, float to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0.f : clamp01((value - from) / (to - from));
}

constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}

/// Zero counts as positive.
constexpr float sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}

/// Never overshoots; a negative step moves away.
constexpr float moveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return gap * sign(gap) <= maxStep ? target : current + sign(gap) * maxStep;
}

/// Wraps into [0, length), negative values too; 0 for a length that is not positive.
float repeat(float value, float length);

/// Runs from 0 to `length` and back as `value` grows.
float pingPong(float value, float length);

/// The shortest turn between two angles in degrees, in (-180, 180].
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowardsAngle(float current, float target, float maxStep);

/// A critically damped spring that takes about `smoothTime` to arrive. The caller keeps `velocity`.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Equal to about six digits.
bool approximately(float a, float b);

// These saturate and turn NaN into 0, where a cast would be undefined.
int truncateToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);
/// Halves go to the even neighbour.
int roundToInt(float value);

}  // namespace brenvale
