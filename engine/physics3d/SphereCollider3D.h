#pragma once

#include "engine/physics3d/Collider3D.h"

namespace brenvale {

/// It stays round under an uneven scale, of which it takes the largest part.
class SphereCollider3D : public Collider3D {
public:
    explicit SphereCollider3D(float radius = 0.5f) { setRadius(radius); }

    float radius() const { return radius_; }
    SphereCollider3D& setRadius(float radius);

    void describe(physics::ShapeBuilder3D& builder) const override;

private:
    float radius_ = 0;
};

}  // namespace brenvale
