#include "engine/math/Quat.h"

#include <algorithm>
#include <numbers>

namespace brenvale {
namespace {

Vec3 axisPart(Quat q) {
    return {q.x, q.y, q.z};
}

/// The turn from one rotation to the other, of at most 180 degrees. An exact half turn keeps the direction it
/// was given, which rounding would otherwise decide.
Quat shortestTurn(Quat from, Quat to) {
    constexpr float kRounding = 5e-7f;
    const Quat turn = from.inverse() * to;
    return turn.w < -kRounding ? Quat{-turn.x, -turn.y, -turn.z, -turn.w} : turn;
}

/// The axis nearest to z that is square to `direction`.
Vec3 halfTurnAxis(Vec3 direction) {
    constexpr float kNearlyAlongZ = 0.999f;
    const Vec3 wanted = std::abs(direction.z) < kNearlyAlongZ ? Vec3::forward() : Vec3::up();
    return wanted - project(wanted, direction);
}

/// Rounding noise just below zero reads as 0 rather than as 359.9999.
float toEulerAngle(double radians) {
    constexpr float kNoiseDegrees = 1e-4f;
    const auto degrees = static_cast<float>(std::remainder(radians * 180.0 / std::numbers::pi, 360.0));
    return std::abs(degrees) < kNoiseDegrees ? 0.f : repeat(degrees, 360.f);
}

}  // namespace

Quat Quat::fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, Vec3::up()) * angleAxis(degrees.x, Vec3::right()) *
           angleAxis(degrees.z, Vec3::forward());
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    if (degrees == 0.f || axis.length() <= kTinyLength) return {};
    const double half = static_cast<double>(degrees) * std::numbers::pi / 360.0;
    const Vec3 part = axis.normalized() * static_cast<float>(std::sin(half));
    return {part.x, part.y, part.z, static_cast<float>(std::cos(half))};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    forward = forward.normalized();
    const Quat aim = fromTo(Vec3::forward(), forward);
    const Vec3 right = cross(up.normalized(), forward).normalized();
    if (right == Vec3::zero()) return aim;
    const Vec3 localRight = aim.inverse() * right;
    return aim * angleAxis(std::atan2(localRight.y, localRight.x) * kRadToDeg, Vec3::forward());
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
    from = from.normalized();
    to = to.normalized();
    const Vec3 axis = cross(from, to);
    if (axis.length() > kTinyLength) return angleAxis(angle(from, to), axis - project(axis, from));
    return dot(from, to) < 0.f ? angleAxis(180.f, halfTurnAxis(from)) : Quat{};
}

Vec3 Quat::euler() const {
    // Working from the half sum and half difference of y and z stays accurate near x = +-90, where only
    // one of the two is defined and the whole turn is given to y.
    constexpr double kPole = 1e-6;
    const double qx = x, qy = y, qz = z, qw = w;
    const double sumSize = std::hypot(qw - qx, qy + qz);
    const double differenceSize = std::hypot(qw + qx, qy - qz);
    double halfSum = std::atan2(qy + qz, qw - qx);
    double halfDifference = std::atan2(qy - qz, qw + qx);
    if (sumSize < kPole) halfSum = halfDifference;
    if (differenceSize < kPole) halfDifference = halfSum;
    const double pitch = 2.0 * std::atan2(differenceSize, sumSize) - std::numbers::pi / 2.0;
    return {toEulerAngle(pitch), toEulerAngle(halfSum + halfDifference),
            toEulerAngle(halfSum - halfDifference)};
}

Quat Quat::normalized() const {
    const float size = std::sqrt(dot(*this, *this));
    return size > kTinyLength ? Quat{x / size, y / size, z / size, w / size} : Quat{};
}

float angle(Quat a, Quat b) {
    const Quat turn = shortestTurn(a, b);
    return 2.f * std::atan2(axisPart(turn).length(), std::abs(turn.w)) * kRadToDeg;
}

Quat lerp(Quat from, Quat to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

Quat lerpUnclamped(Quat from, Quat to, float t) {
    const Quat turn = shortestTurn(from, to);
    return (from * Quat{turn.x * t, turn.y * t, turn.z * t, lerpUnclamped(1.f, turn.w, t)}).normalized();
}

Quat slerp(Quat from, Quat to, float t) {
    return slerpUnclamped(from, to, clamp01(t));
}

Quat slerpUnclamped(Quat from, Quat to, float t) {
    const Vec3 axis = axisPart(shortestTurn(from, to));
    if (axis.length() <= kTinyLength) return lerpUnclamped(from, to, t);
    return (from * Quat::angleAxis(angle(from, to) * t, axis)).normalized();
}

Quat rotateTowards(Quat current, Quat target, float maxDegrees) {
    const float gap = angle(current, target);
    return gap <= std::max(maxDegrees, 0.f) ? target : slerpUnclamped(current, target, maxDegrees / gap);
}

}  // namespace brenvale
