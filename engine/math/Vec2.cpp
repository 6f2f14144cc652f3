/*
 * Lifts flat vectors to Vec3 with z at 0, calls the function of the same name there and drops z
 * again, so that both share their edge cases. Only the sign of a turn and the rotation are worked
 * out in the plane.
 */
#include "engine/math/Vec2.h"

#include "engine/math/Vec3.h"

namespace brenvale {

Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep) {
    return moveTowards(Vec3(current), Vec3(target), maxStep).xy();
}

Vec2 clampLength(Vec2 v, float maxLength) {
    return clampLength(Vec3(v), maxLength).xy();
}

Vec2 project(Vec2 v, Vec2 direction) {
    return project(Vec3(v), Vec3(direction)).xy();
}

float angle(Vec2 a, Vec2 b) {
    return angle(Vec3(a), Vec3(b));
}

float signedAngle(Vec2 from, Vec2 to) {
    // Opposite vectors have a cross product of zero, which `sign` counts as positive, so they give
    // 180.
    return angle(from, to) * sign(cross(from, to));
}

Vec2 rotated(Vec2 v, float degrees) {
    const float radians = degrees * kDegToRad;
    return v * std::cos(radians) + perpendicular(v) * std::sin(radians);
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    Vec3 speed = velocity;
    const Vec3 next = smoothDamp(Vec3(current), Vec3(target), speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.xy();
    return next.xy();
}

}  // namespace brenvale
