/*
 * Checks a capsule's measures and hands them to the shape builder.
 */
#include "engine/physics3d/CapsuleCollider3D.h"

#include "engine/physics3d/internal/ShapeBuilder3D.h"

namespace brenvale {

CapsuleCollider3D& CapsuleCollider3D::setSize(float radius, float height) {
    // Both are checked before either is stored, so a bad height leaves the radius unchanged.
    if (physics::acceptPositive(radius, "capsule radius") &&
        physics::acceptPositive(height, "capsule height")) {
        resize(radius_, radius);
        resize(height_, height);
    }
    return *this;
}

void CapsuleCollider3D::describe(physics::ShapeBuilder3D& builder) const {
    builder.addCapsule(radius_, height_);
}

}  // namespace brenvale
