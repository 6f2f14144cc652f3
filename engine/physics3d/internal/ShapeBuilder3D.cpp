/*
 * Makes Bullet shapes from a collider's dimensions, its offset and its placement in the body.
 * Spheres, boxes and capsules are scaled around the origin and get a transform, while hulls and
 * meshes have the placement worked into their points and leave the transform alone. A shape that
 * is too small writes nothing, so the caller must pass an empty piece.
 */
#include "engine/physics3d/internal/ShapeBuilder3D.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace brenvale::physics {
namespace {

constexpr float kLeastLength = 1e-3f;
/// Bullet rounds a hull by this much; within the margin it resolves overlaps the cheap way.
constexpr float kHullMargin = 0.02f;

/// Bullet's mesh shape does not own its triangles.
struct OwnedMesh {
    // Declared before the shape, so that it is destroyed after the shape that reads it.
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace

ShapeBuilder3D::ShapeBuilder3D(const Mat4& placement, Vec3 offset, Piece3D& piece)
    : placement_(placement),
      offset_(offset),
      scale_(placement.column(0).length(), placement.column(1).length(), placement.column(2).length()),
      piece_(piece) {}

void ShapeBuilder3D::addSphere(float radius) {
    radius *= std::max({scale_.x, scale_.y, scale_.z});
    if (radius >= kLeastLength) emitCentered(std::make_shared<btSphereShape>(radius));
}

void ShapeBuilder3D::addBox(Vec3 size) {
    if (hasCollapsed() || size == Vec3{}) return;
    btVector3 half = toBullet(scale(absolute(size), scale_) / 2);
    // A flat box gets a little thickness: a size of (2, 0, 2) gives half sizes of (1, 0.001, 1).
    half.setMax(toBullet(Vec3::one() * kLeastLength));
    emitCentered(std::make_shared<btBoxShape>(half));
}

void ShapeBuilder3D::addCapsule(float radius, float height) {
    radius *= std::max(scale_.x, scale_.z);
    if (radius < kLeastLength) return;
    // Bullet measures between the centres of the caps. Radius 0.5 and height 2 give 1; a height
    // below the diameter gives 0, a sphere.
    emitCentered(std::make_shared<btCapsuleShape>(radius, std::max(0.0f, height * scale_.y - 2 * radius)));
}

void ShapeBuilder3D::addHull(const std::vector<Vec3>& points) {
    if (hasCollapsed() || points.empty()) return;
    const auto hull = std::make_shared<btConvexHullShape>();
    // The false puts off the bounds, which are computed once after the margin is set.
    for (const Vec3 point : points) hull->addPoint(placed(point), false);
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    piece_.shape = hull;
}

void ShapeBuilder3D::addMesh(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices) {
    if (hasCollapsed()) return;
    const auto mesh = std::make_shared<OwnedMesh>();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const btVector3 a = placed(vertices[indices[i]]);
        const btVector3 b = placed(vertices[indices[i + 1]]);
        const btVector3 c = placed(vertices[indices[i + 2]]);
        // Triangles without area have no normal and are dropped.
        if (!(b - a).cross(c - a).fuzzyZero()) mesh->triangles.addTriangle(a, b, c);
    }
    if (mesh->triangles.getNumTriangles() == 0) return;
    mesh->shape = std::make_unique<btBvhTriangleMeshShape>(&mesh->triangles, true);
    // Points to the shape but shares ownership of the whole OwnedMesh, which keeps the triangles
    // alive.
    piece_.shape = {mesh, mesh->shape.get()};
}

bool ShapeBuilder3D::hasCollapsed() const {
    return std::min({scale_.x, scale_.y, scale_.z}) < kLeastLength;
}

btVector3 ShapeBuilder3D::placed(Vec3 point) const {
    return toBullet(placement_.transformPoint(point + offset_));
}

void ShapeBuilder3D::emitCentered(std::shared_ptr<btCollisionShape> shape) {
    // Built from two axes alone, so that no scale gets into the transform.
    const Quat rotation = Quat::lookRotation(placement_.column(2), placement_.column(1));
    piece_ = {std::move(shape), toBullet(Pose{placement_.transformPoint(offset_), rotation})};
}

}  // namespace brenvale::physics
