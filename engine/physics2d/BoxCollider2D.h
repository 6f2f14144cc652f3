#pragma once

#include "engine/physics2d/Collider2D.h"

namespace brenvale {

/// A rectangle centred on its offset.
class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) { setSize(size); }

    /// The whole width and height.
    Vec2 size() const { return size_; }
    BoxCollider2D& setSize(Vec2 size);

    void describe(physics::ShapeBuilder2D& builder) const override;

private:
    Vec2 size_;
};

}  // namespace brenvale
