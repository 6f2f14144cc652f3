/*
 * Checks and stores a circle's radius and hands it to the shape builder.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/physics2d/internal/ShapeBuilder2D.h"

namespace brenvale {

CircleCollider2D& CircleCollider2D::setRadius(float radius) {
    // A radius of 0 is accepted here, unlike a zero side of a box.
    if (physics::acceptNotNegative(radius, "circle radius")) resize(radius_, radius);
    return *this;
}

void CircleCollider2D::describe(physics::ShapeBuilder2D& builder) const {
    builder.addCircle(radius_);
}

}  // namespace brenvale
