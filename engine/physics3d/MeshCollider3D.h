#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics3d/Collider3D.h"

namespace brenvale {

/// A surface of triangles, solid from both sides and with no inside: a bowl, a ramp, a gutter. It is scenery,
/// and belongs to no body even when there is one above it.
class MeshCollider3D : public Collider3D {
public:
    /// Every three indices make a triangle.
    MeshCollider3D(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

    bool isScenery() const override { return true; }

    void describe(physics::ShapeBuilder3D& builder) const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace brenvale
