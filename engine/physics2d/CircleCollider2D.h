#pragma once

#include "engine/physics2d/Collider2D.h"

namespace brenvale {

/// It stays round under an uneven scale, of which it takes the largest part.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) { setRadius(radius); }

    float radius() const { return radius_; }
    CircleCollider2D& setRadius(float radius);

    void describe(physics::ShapeBuilder2D& builder) const override;

private:
    float radius_ = 0;
};

}  // namespace brenvale
