#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics3d/internal/BulletTypes.h"

namespace brenvale::physics {

/// Turns a shape given in a collider's own space into a piece in its body's frame, or into nothing when the
/// scale has all but erased it.
class ShapeBuilder3D {
public:
    ShapeBuilder3D(const Mat4& placement, Vec3 offset, Piece3D& piece);

    void addSphere(float radius);
    void addBox(Vec3 size);
    void addCapsule(float radius, float height);
    void addHull(const std::vector<Vec3>& points);
    void addMesh(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices);

private:
    bool hasCollapsed() const;
    btVector3 placed(Vec3 point) const;
    /// For the shapes that are made around the origin and then put in place.
    void emitCentered(std::shared_ptr<btCollisionShape> shape);

    const Mat4& placement_;
    Vec3 offset_;
    Vec3 scale_;
    Piece3D& piece_;
};

}  // namespace brenvale::physics
