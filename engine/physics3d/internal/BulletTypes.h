#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/physics/internal/Pose.h"

/// Coordinates pass through unchanged: the equations of motion are the same in a mirrored world.
namespace brenvale::physics {

/// A collider's shape, and where it stands in its body's frame. An inert collider has no shape.
struct Piece3D {
    /// Shared, because Bullet goes on using the old shape until the next step.
    std::shared_ptr<btCollisionShape> shape;
    btTransform transform = btTransform::getIdentity();
};

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btTransform toBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}

inline Quat fromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace brenvale::physics
