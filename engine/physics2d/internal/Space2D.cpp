#include "engine/physics2d/internal/Space2D.h"

namespace brenvale::physics {
namespace {

/// An axis that keeps less than this share of its length in the plane points at the viewer.
constexpr float kEdgeOn = 0.1f;

/// Where the x axis points in the plane, or else where the y axis says that it would.
Vec2 flatRight(Vec3 xAxis, Vec3 yAxis) {
    const bool usesX = xAxis.xy().length() > kEdgeOn * xAxis.length();
    return usesX ? xAxis.xy().normalized() : -perpendicular(yAxis.xy()).normalized();
}

}  // namespace

Quat Space2D::flatten(Quat rotation) {
    if (rotation.x == 0 && rotation.y == 0) return rotation;
    const Vec2 right = flatRight(rotation * Vec3::right(), rotation * Vec3::up());
    return turnAboutZ(std::atan2(right.y, right.x));
}

Mat4 Space2D::flatten(const Mat4& toWorld) {
    const Vec3 xAxis = toWorld.column(0);
    const Vec3 yAxis = toWorld.column(1);
    const Vec2 right = flatRight(xAxis, yAxis);
    const bool isMirrored = cross(xAxis.normalized(), yAxis.normalized()).z < -kEdgeOn;
    const Vec2 x = right * xAxis.length();
    const Vec2 y = perpendicular(right) * (isMirrored ? -yAxis.length() : yAxis.length());
    const Vec3 origin = toWorld.column(3);
    return {{x.x, x.y, 0, 0, y.x, y.y, 0, 0, 0, 0, 1, 0, origin.x, origin.y, origin.z, 1}};
}

Freedom Space2D::freedomOf(const Body2D& body) {
    const auto factor = [](bool locked) { return locked ? 0.0f : 1.0f; };
    return {{factor(body.isXLocked()), factor(body.isYLocked()), 0}, {0, 0, factor(body.isRotationLocked())}};
}

Space2D::Hook Space2D::hookFor(bool isTrigger, Phase phase) {
    switch (phase) {
        case Phase::Begin: return isTrigger ? &Component::onTriggerBegin2D : &Component::onCollisionBegin2D;
        case Phase::Stay: return isTrigger ? &Component::onTriggerStay2D : &Component::onCollisionStay2D;
        case Phase::End: break;
    }
    return isTrigger ? &Component::onTriggerEnd2D : &Component::onCollisionEnd2D;
}

}  // namespace brenvale::physics
