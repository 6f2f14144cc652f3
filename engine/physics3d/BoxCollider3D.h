#pragma once

#include "engine/physics3d/Collider3D.h"

namespace brenvale {

/// A box centred on its offset. One of its sides may be 0, which makes a flat plate.
class BoxCollider3D : public Collider3D {
public:
    explicit BoxCollider3D(Vec3 size = {1, 1, 1}) { setSize(size); }

    /// The whole width, height and depth.
    Vec3 size() const { return size_; }
    BoxCollider3D& setSize(Vec3 size);

    void describe(physics::ShapeBuilder3D& builder) const override;

private:
    Vec3 size_;
};

}  // namespace brenvale
