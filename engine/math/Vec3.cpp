/*
 * Moves, measures and turns vectors, and holds the spring that the float and Vec2 versions also
 * run on. Lengths are tested before they divide, so a zero vector gives no NaN. Turning a
 * direction is left to Quat.
 */
#include "engine/math/Vec3.h"

#include <algorithm>

#include "engine/math/Quat.h"

namespace brenvale {

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 gap = target - current;
    const float length = gap.length();
    // Without the zero test, a negative step at the target would divide zero by zero.
    if (length == 0.f || length <= maxStep) return target;
    return current + gap / length * maxStep;
}

Vec3 clampLength(Vec3 v, float maxLength) {
    const float length = v.length();
    // A negative limit flips a vector that is too long: length 5 with a limit of -2 gives length 2
    // the other way.
    return length > std::abs(maxLength) ? v / length * maxLength : v;
}

Vec3 project(Vec3 v, Vec3 direction) {
    const Vec3 unit = direction.normalized();
    return unit * dot(v, unit);
}

float angle(Vec3 a, Vec3 b) {
    const float sine = cross(a, b).length();
    const float cosine = dot(a, b);
    if (sine == 0.f && cosine == 0.f) return 0.f;  // the arctangent of 0 over -0 is half a turn
    return std::atan2(sine, cosine) * kRadToDeg;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return angle(from, to) * sign(dot(axis, cross(from, to)));
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    if (from.length() <= kTinyLength || to.length() <= kTinyLength) return lerp(from, to, t);
    const Quat turn = slerp(Quat::identity(), Quat::fromTo(from, to), t);
    return turn * from.normalized() * lerp(from.length(), to.length(), t);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    constexpr float kShortestTime = 1e-4f;
    smoothTime = std::max(smoothTime, kShortestTime);
    const float stiffness = 2.f / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);

    // The closed form of the spring, so that any frame time is stable.
    const Vec3 offset = clampLength(current - target, maxSpeed * smoothTime);
    // From rest at 0 towards 10, with a smooth time of 0.2 and a frame of 0.1: stiffness 10, decay
    // 0.368, offset and drift -10, so next is 10 - 20 * 0.368 = 2.64.
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;
    // Positive once the step has passed the target; it then stops there, or the leftover speed
    // would carry it on.
    const bool overshot = dot(target - current, next - target) > 0.f;
    velocity = overshot ? Vec3::zero() : (velocity - drift * stiffness) * decay;
    return overshot ? target : next;
}

}  // namespace brenvale
