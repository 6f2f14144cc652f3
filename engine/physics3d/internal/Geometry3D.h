#pragma once

#include <optional>

#include "engine/physics/internal/MassShape.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/internal/BulletTypes.h"

namespace brenvale::physics {

/// A collider's shape in its body's frame. Each test takes the pose of that frame and answers in the world.
class Geometry3D {
public:
    void build(const Collider3D& collider, const Mat4& placement);

    const Piece3D& piece() const { return piece_; }
    const Extent& extent() const { return extent_; }
    MassShape massShape() const;

    /// A gap wider than `within` may be reported as infinite. Two meshes never meet.
    Gap gapTo(const Pose& pose, const Geometry3D& other, const Pose& otherPose, float within) const;
    Gap gapFrom(Vec3 point, const Pose& pose, float within) const;

    std::optional<Impact> raycast(const Pose& pose, Vec3 origin, Vec3 direction, float length) const;

private:
    Piece3D piece_;
    Extent extent_;
};

}  // namespace brenvale::physics
