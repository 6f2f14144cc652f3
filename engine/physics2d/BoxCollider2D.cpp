/*
 * Checks and stores a rectangle's size and hands it to the shape builder.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/physics2d/internal/ShapeBuilder2D.h"

namespace brenvale {

BoxCollider2D& BoxCollider2D::setSize(Vec2 size) {
    // Zero is refused as well as negative sizes, and a refused size leaves the old one.
    if (physics::accept(size.isFinite() && size.x > 0 && size.y > 0, "box size")) resize(size_, size);
    return *this;
}

void BoxCollider2D::describe(physics::ShapeBuilder2D& builder) const {
    builder.addBox(size_);
}

}  // namespace brenvale
