#pragma once

#include "engine/physics2d/Collider2D.h"

namespace brenvale {

/// A rectangle whose two short ends are half circles. It lies along its longer side.
class CapsuleCollider2D : public Collider2D {
public:
    explicit CapsuleCollider2D(Vec2 size = {1, 2}) { setSize(size); }

    /// The whole width and height, round ends included.
    Vec2 size() const { return size_; }
    CapsuleCollider2D& setSize(Vec2 size);

    void describe(physics::ShapeBuilder2D& builder) const override;

private:
    Vec2 size_;
};

}  // namespace brenvale
