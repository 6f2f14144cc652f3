#pragma once

#include <vector>

#include "engine/physics3d/Collider3D.h"

namespace brenvale {

/// The smallest convex solid around some points. Its flat faces let a pin or a die stand still. The cost
/// grows with the number of points; two or three dozen are plenty.
class HullCollider3D : public Collider3D {
public:
    explicit HullCollider3D(std::vector<Vec3> points) { setPoints(std::move(points)); }

    const std::vector<Vec3>& points() const { return points_; }
    HullCollider3D& setPoints(std::vector<Vec3> points);

    void describe(physics::ShapeBuilder3D& builder) const override;

private:
    std::vector<Vec3> points_;
};

}  // namespace brenvale
