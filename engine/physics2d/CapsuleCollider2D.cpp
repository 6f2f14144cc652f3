/*
 * Checks and stores a capsule's whole size and hands it to the shape builder.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include "engine/physics2d/internal/ShapeBuilder2D.h"

namespace brenvale {

CapsuleCollider2D& CapsuleCollider2D::setSize(Vec2 size) {
    // Both sides must be finite and above zero; otherwise the old size stays.
    if (physics::accept(size.isFinite() && size.x > 0 && size.y > 0, "capsule size")) resize(size_, size);
    return *this;
}

void CapsuleCollider2D::describe(physics::ShapeBuilder2D& builder) const {
    builder.addCapsule(size_);
}

}  // namespace brenvale
