/*
 * Stores a sphere's radius without scale, which the shape builder applies.
 */
#include "engine/physics3d/SphereCollider3D.h"

#include "engine/physics3d/internal/ShapeBuilder3D.h"

namespace brenvale {

SphereCollider3D& SphereCollider3D::setRadius(float radius) {
    // A refused radius leaves the old one in place.
    if (physics::acceptNotNegative(radius, "sphere radius")) resize(radius_, radius);
    return *this;
}

void SphereCollider3D::describe(physics::ShapeBuilder3D& builder) const {
    builder.addSphere(radius_);
}

}  // namespace brenvale
