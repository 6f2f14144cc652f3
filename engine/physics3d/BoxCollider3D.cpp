/*
 * Checks a box's size and hands it to the shape builder.
 */
#include "engine/physics3d/BoxCollider3D.h"

#include "engine/physics3d/internal/ShapeBuilder3D.h"

namespace brenvale {

BoxCollider3D& BoxCollider3D::setSize(Vec3 size) {
    // Two sides must not be 0: (2, 3, 0) passes, (2, 0, 0) is refused.
    const bool hasFace = size.x * size.y != 0 || size.y * size.z != 0 || size.z * size.x != 0;
    if (physics::accept(size.isFinite() && hasFace, "box size")) resize(size_, size);
    return *this;
}

void BoxCollider3D::describe(physics::ShapeBuilder3D& builder) const {
    builder.addBox(size_);
}

}  // namespace brenvale
