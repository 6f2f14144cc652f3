/*
 * Takes a triangle list only if it is whole and finite, and later hands it unscaled to the shape
 * builder.
 */
#include "engine/physics3d/MeshCollider3D.h"

#include <algorithm>

#include "engine/physics3d/internal/ShapeBuilder3D.h"

namespace brenvale {

MeshCollider3D::MeshCollider3D(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    // Emptiness is tested first because an empty range has no maximum. Four vertices allow indices
    // 0 to 3.
    const bool isWhole =
        !indices.empty() && indices.size() % 3 == 0 && std::ranges::max(indices) < vertices.size();
    if (!physics::accept(isWhole && std::ranges::all_of(vertices, &Vec3::isFinite), "mesh")) return;
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

void MeshCollider3D::describe(physics::ShapeBuilder3D& builder) const {
    builder.addMesh(vertices_, indices_);
}

}  // namespace brenvale
