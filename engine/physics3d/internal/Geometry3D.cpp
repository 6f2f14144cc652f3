/*
 * Builds a collider's Bullet shape and answers distance, ray and mass questions about it. Each
 * query first places the piece in the world, then picks a method by kind: convex pairs go to
 * Bullet's GJK solver, a mesh is searched triangle by triangle, and rays have separate routines
 * for boxes, other convex shapes and meshes. build() must have produced a shape before any query,
 * since the queries dereference it unchecked.
 */
#include "engine/physics3d/internal/Geometry3D.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics3d/internal/ShapeBuilder3D.h"

namespace brenvale::physics {
namespace {

// A ray that comes this close to a convex shape counts as having hit it.
constexpr float kRayTolerance = 1e-4f;
constexpr int kRayIterations = 20;

/// A shape and where it stands in the world.
struct Placed {
    btCollisionShape& shape;
    btTransform transform;

    // Valid only after isConvex() has been checked, as the cast itself checks nothing.
    const btConvexShape& convex() const { return static_cast<const btConvexShape&>(shape); }
};

Placed placedAt(const Piece3D& piece, const Pose& pose) {
    return {*piece.shape, toBullet(pose) * piece.transform};
}

Extent extentOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(transform, min, max);
    return {fromBullet(min), fromBullet(max)};
}

/// Bullet sees a convex shape as a core with a margin around it: a sphere is a point and its radius.
Gap gapBetweenConvex(const Placed& a, const Placed& b) {
    const btVector3 apart = a.transform.getOrigin() - b.transform.getOrigin();
    const float margins = a.shape.getMargin() + b.shape.getMargin();
    btGjkEpaSolver2::sResults cores;
    // Succeeds only while the cores are apart. Two spheres of radius 0.5 with centres 3 apart have
    // cores 3 apart and margins of 1 in total, so the gap is 2. The normal points from b to a, and
    // the point lies on b's surface.
    if (btGjkEpaSolver2::Distance(&a.convex(), a.transform, &b.convex(), b.transform, apart, cores)) {
        const Vec3 normal = fromBullet(cores.witnesses[0] - cores.witnesses[1]).normalized();
        return {cores.distance - margins, fromBullet(cores.witnesses[1]) + normal * b.shape.getMargin(),
                normal};
    }
    // With overlapping cores there are no witness points, so the answer is an estimate from the
    // bounding boxes: the depth is just the margins, and the normal runs between the centres, or
    // up if they coincide.
    const Extent first = extentOf(a.shape, a.transform);
    const Extent second = extentOf(b.shape, b.transform);
    const Vec3 normal = (first.center() - second.center()).normalized();
    const Extent& smaller = first.size().length() < second.size().length() ? first : second;
    return {-margins, smaller.center(), normal == Vec3{} ? Vec3::up() : normal};
}

// Finds the mesh triangle with the smallest gap to a convex shape. It keeps references to both
// arguments, so it must not outlive them.
class NearestTriangle : public btTriangleCallback {
public:
    NearestTriangle(const Placed& convex, const Placed& mesh) : convex_(convex), mesh_(mesh) {}

    Gap find(float within) {
        // The search box is the convex shape's bounds in the mesh's own space, widened by the
        // distance of interest. Triangles outside it are not visited, and if none is found the
        // default gap is returned.
        const Extent near =
            extentOf(convex_.shape, mesh_.transform.inverseTimes(convex_.transform)).grown(within);
        static_cast<btConcaveShape&>(mesh_.shape)
            .processAllTriangles(this, toBullet(near.min), toBullet(near.max));
        return nearest_;
    }

private:
    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // A triangle has no thickness, so Bullet's default margin would make every gap too small.
        triangle.setMargin(0);
        const Gap gap = gapBetweenConvex(convex_, {triangle, mesh_.transform});
        if (gap.distance < nearest_.distance) nearest_ = gap;
    }

    const Placed& convex_;
    const Placed& mesh_;
    Gap nearest_;
};

Gap gapBetween(const Placed& a, const Placed& b, float within) {
    if (a.shape.isConvex())
        return b.shape.isConvex() ? gapBetweenConvex(a, b) : NearestTriangle(a, b).find(within);
    if (!b.shape.isConvex()) return {};
    const Gap gap = NearestTriangle(b, a).find(within);
    // The search needs the convex shape first, so the normal is turned round to point from b to a
    // again.
    return {gap.distance, gap.point, -gap.normal};
}

Gap gapFromPoint(Vec3 point, const Placed& placed, float within) {
    // A sphere of radius 0 has no margin, so it measures as a bare point.
    btSphereShape dot(0);
    return gapBetween({dot, toBullet(Pose{point, {}})}, placed, within);
}

/// Exact even for a wide, thin box, which is what fingers touch.
std::optional<Impact> raycastBox(const Placed& box, Vec3 origin, Vec3 direction, float length) {
    const btVector3 half = static_cast<btBoxShape&>(box.shape).getHalfExtentsWithMargin();
    const btVector3 start = box.transform.invXform(toBullet(origin));
    // A vector times the basis is turned by its inverse, which brings the direction into the box's
    // space.
    const btVector3 heading = toBullet(direction) * box.transform.getBasis();
    float enter = 0;
    float leave = length;
    std::optional<Vec3> normal;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces and outside them can never enter.
        if (heading[axis] == 0 && std::abs(start[axis]) > half[axis]) return std::nullopt;
        if (heading[axis] == 0) continue;
        const float side = sign(heading[axis]);
        // With a half size of 1, a start at -3 and a heading of +1, the ray enters at 2 and leaves
        // at 4. From a start at 0 it would enter at -1; if that holds for every axis no normal is
        // set, and a ray from inside the box reports no hit.
        const float nearFace = (-side * half[axis] - start[axis]) / heading[axis];
        if (nearFace >= enter) normal = fromBullet(box.transform.getBasis().getColumn(axis)) * -side;
        enter = std::max(enter, nearFace);
        leave = std::min(leave, (side * half[axis] - start[axis]) / heading[axis]);
    }
    if (!normal || enter > leave) return std::nullopt;
    return Impact{enter, origin + direction * enter, *normal};
}

/// Advances by the gap over the closing speed, which can never overshoot a convex shape.
std::optional<Impact> raycastConvex(const Placed& convex, Vec3 origin, Vec3 direction, float length) {
    float travelled = 0;
    for (int i = 0; i < kRayIterations && travelled <= length; ++i) {
        const Vec3 point = origin + direction * travelled;
        const Gap gap = gapFromPoint(point, convex, 0);
        // A ray that starts inside the shape does not hit it.
        if (i == 0 && gap.distance <= 0) break;
        if (gap.distance < kRayTolerance) return Impact{travelled, point, gap.normal};
        const float closing = -dot(gap.normal, direction);
        // The ray runs alongside the nearest surface or away from it, and a convex shape cannot
        // come closer again.
        if (closing <= 0) break;
        // A gap of 1 closed at half speed allows an advance of 2. The direction must have unit
        // length for this to be a distance.
        travelled += gap.distance / closing;
    }
    return std::nullopt;
}

std::optional<Impact> raycastMesh(const Placed& mesh, Vec3 origin, Vec3 direction, float length) {
    const btTransform from = toBullet(Pose{origin, {}});
    // Bullet wants an end point, so the length must be finite here.
    const btTransform to = toBullet(Pose{origin + direction * length, {}});
    btCollisionObject object;
    object.setWorldTransform(mesh.transform);
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, &mesh.shape, mesh.transform, hit);
    if (!hit.hasHit()) return std::nullopt;
    // The fraction is a part of the whole ray: 0.25 of a length of 8 is a hit at 2.
    return Impact{hit.m_closestHitFraction * length, fromBullet(hit.m_hitPointWorld),
                  fromBullet(hit.m_hitNormalWorld)};
}

}  // namespace

void Geometry3D::build(const Collider3D& collider, const Mat4& placement) {
    // Cleared first, because a collider that has collapsed adds nothing and must not keep its old
    // shape.
    piece_ = {};
    ShapeBuilder3D builder(placement, collider.offset(), piece_);
    collider.describe(builder);
    extent_ = piece_.shape ? extentOf(*piece_.shape, piece_.transform) : Extent{};
}

MassShape Geometry3D::massShape() const {
    // A mesh has no inside and so adds no mass.
    if (!piece_.shape->isConvex()) return {};
    btVector3 own;
    piece_.shape->calculateLocalInertia(1, own);
    const btMatrix3x3& basis = piece_.transform.getBasis();
    // Turns the inertia from the shape's own axes to the body's. Only the diagonal is kept below.
    const btMatrix3x3 turned = basis.scaled(own) * basis.transpose();
    const Vec3 size = extent_.size();
    // The volume is that of the bounding box, so a sphere of radius 0.5 counts as 1.
    return {size.x * size.y * size.z, extent_.center(), {turned[0].x(), turned[1].y(), turned[2].z()}};
}

Gap Geometry3D::gapTo(const Pose& pose, const Geometry3D& other, const Pose& otherPose, float within) const {
    return gapBetween(placedAt(piece_, pose), placedAt(other.piece_, otherPose), within);
}

Gap Geometry3D::gapFrom(Vec3 point, const Pose& pose, float within) const {
    return gapFromPoint(point, placedAt(piece_, pose), within);
}

std::optional<Impact> Geometry3D::raycast(const Pose& pose, Vec3 origin, Vec3 direction, float length) const {
    const Placed placed = placedAt(piece_, pose);
    if (placed.shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return raycastBox(placed, origin, direction, length);
    return (placed.shape.isConvex() ? raycastConvex : raycastMesh)(placed, origin, direction, length);
}

}  // namespace brenvale::physics
