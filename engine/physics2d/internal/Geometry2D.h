#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/MassShape.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/internal/Box2DTypes.h"

namespace brenvale::physics {

/// A collider's shape in its body's frame. Each test takes the pose of that frame and answers in the world.
class Geometry2D {
public:
    void build(const Collider2D& collider, const Mat4& placement);

    const std::vector<Piece2D>& pieces() const { return pieces_; }
    const Extent& extent() const { return extent_; }
    MassShape massShape() const;

    /// A gap wider than `within` may be reported as infinite.
    Gap gapTo(const Pose& pose, const Geometry2D& other, const Pose& otherPose, float within) const;
    Gap gapFrom(Vec3 point, const Pose& pose, float within) const;

    bool contains(const Pose& pose, Vec3 point) const;
    std::optional<Impact> raycast(const Pose& pose, Vec3 origin, Vec3 direction, float length) const;
    std::optional<Impact> circleCast(const Pose& pose, Vec3 origin, float radius, Vec3 direction,
                                     float length) const;

private:
    std::vector<Piece2D> pieces_;
    Extent extent_;
};

}  // namespace brenvale::physics
