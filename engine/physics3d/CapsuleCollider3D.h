#pragma once

#include "engine/physics3d/Collider3D.h"

namespace brenvale {

/// A cylinder with half spheres for ends, along its node's y axis.
class CapsuleCollider3D : public Collider3D {
public:
    explicit CapsuleCollider3D(float radius = 0.5f, float height = 2) { setSize(radius, height); }

    float radius() const { return radius_; }
    /// From tip to tip.
    float height() const { return height_; }
    CapsuleCollider3D& setSize(float radius, float height);

    void describe(physics::ShapeBuilder3D& builder) const override;

private:
    float radius_ = 0;
    float height_ = 0;
};

}  // namespace brenvale
