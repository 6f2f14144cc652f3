/*
 * Wraps, blends and converts floats where an edge case needs care. The angle blends take their
 * short way round from deltaAngle, and the conversions to int leave NaN and the limits to
 * truncateToInt. The spring is the Vec3 one, run along x.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

#include "engine/math/Vec3.h"

namespace brenvale {

float repeat(float value, float length) {
    if (!(length > 0.f)) return 0.f;
    const float rest = std::fmod(value, length);
    // The remainder keeps the sign of the value: -1 over a length of 4 leaves -1, which becomes 3.
    const float wrapped = rest < 0.f ? rest + length : rest;
    return wrapped < length ? wrapped : 0.f;  // a tiny negative rest rounds up to the length
}

float pingPong(float value, float length) {
    return length - std::abs(repeat(value, 2.f * length) - length);
}

float deltaAngle(float from, float to) {
    const float turn = std::remainder(to - from, 360.f);
    return turn == -180.f ? 180.f : turn;
}

float lerpAngle(float from, float to, float t) {
    return from + deltaAngle(from, to) * clamp01(t);
}

float moveTowardsAngle(float current, float target, float maxStep) {
    const float turn = deltaAngle(current, target);
    // Arriving returns the target as given: from 350 to 10 with a step of 30 it is 10, not 370.
    return std::abs(turn) <= maxStep ? target : current + sign(turn) * maxStep;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    Vec3 speed{velocity, 0.f, 0.f};
    const Vec3 next =
        smoothDamp(Vec3{current, 0.f, 0.f}, Vec3{target, 0.f, 0.f}, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

bool approximately(float a, float b) {
    constexpr float kRelativeError = 1e-6f;
    // The relative test is false for two zeros and for equal infinities, so plain equality comes
    // first.
    return a == b || std::abs(a - b) < kRelativeError * std::max(std::abs(a), std::abs(b));
}

int truncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // As a float, the largest int rounds up to 2^31, which the cast could not hold, hence `>=`.
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<int>(value);
}

int floorToInt(float value) {
    return truncateToInt(std::floor(value));
}

int ceilToInt(float value) {
    return truncateToInt(std::ceil(value));
}

int roundToInt(float value) {
    return truncateToInt(std::nearbyint(value));
}

}  // namespace brenvale
