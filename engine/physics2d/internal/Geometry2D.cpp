/*
 * Answers distance, containment, ray and circle-cast questions about a collider by testing its
 * convex pieces one at a time. The build step must run first: it fills the pieces and their extent
 * in the body's frame. The queries then place those pieces with the pose they are given, so a body
 * that moves needs no rebuild. Distances come from Box2D's b2Distance between bare cores, where a
 * circle counts as its centre, and the radii are subtracted afterwards. Casts repeat that distance
 * test to step along their path.
 */
#include "engine/physics2d/internal/Geometry2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/physics2d/internal/ShapeBuilder2D.h"

namespace brenvale::physics {
namespace {

constexpr float kCastTolerance = 1e-4f;
constexpr int kCastIterations = 20;

/// A piece and the frame it stands in.
struct Placed {
    const b2Shape& shape;
    b2Transform transform;

    bool isCircle() const { return shape.m_type == b2Shape::e_circle; }
    /// The other shapes' radius is only the solver's skin.
    float radius() const { return isCircle() ? shape.m_radius : 0; }

    Extent extent() const {
        b2AABB box;
        shape.ComputeAABB(&box, transform, 0);
        return {fromBox2D(box.lowerBound), fromBox2D(box.upperBound)};
    }
};

b2Transform shiftedTo(Vec3 position) {
    return toBox2D(Pose{position, {}});
}

b2DistanceOutput nearestCores(const Placed& a, const Placed& b) {
    b2DistanceInput input;
    input.proxyA.Set(&a.shape, 0);
    input.proxyB.Set(&b.shape, 0);
    input.transformA = a.transform;
    input.transformB = b.transform;
    input.useRadii = false;
    // b2Distance reads this cache, and a count of zero makes it start afresh.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

// The normal points from b towards a, and the point lies on b's surface. Circles of radius 1 and
// 0.5 with centres 1.2 apart give 1.2 - 1 - 0.5 = -0.3, an overlap. Overlapping polygons have a
// core distance of 0, so their depth is not measured.
Gap gapBetween(const Placed& a, const Placed& b) {
    const b2DistanceOutput cores = nearestCores(a, b);
    const float coreDistance = cores.distance > kTinyLength ? cores.distance : 0;
    Vec3 normal = fromBox2D(cores.pointA - cores.pointB).normalized();
    // Overlapping cores share their nearest point and so give no direction. The centres of the
    // bounding boxes stand in for it, and up does when those coincide as well.
    if (normal == Vec3{}) normal = (a.extent().center() - b.extent().center()).normalized();
    if (normal == Vec3{}) normal = Vec3::up();
    return {coreDistance - a.radius() - b.radius(), fromBox2D(cores.pointB) + normal * b.radius(), normal};
}

Gap gapFromPoint(Vec3 point, const Placed& piece) {
    // A default circle has radius 0, so it acts as a point.
    const b2CircleShape dot;
    return gapBetween({dot, shiftedTo(point)}, piece);
}

/// Advances by the gap over the closing speed, which can never overshoot a convex piece.
std::optional<Impact> castAt(const Placed& piece, Vec3 origin, float radius, Vec3 direction, float length) {
    // The direction must have unit length for this to be a distance.
    float travelled = 0;
    for (int i = 0; i < kCastIterations && travelled <= length; ++i) {
        const Gap gap = gapFromPoint(origin + direction * travelled, piece);
        const float closing = -dot(gap.normal, direction);
        // Moving away from or along a convex piece can never lead to it later. This also lets a
        // circle that already touches the piece leave it without an impact.
        if (closing <= 0) break;
        if (gap.distance - radius < kCastTolerance) return Impact{travelled, gap.point, gap.normal};
        // With a gap of 3, a radius of 1 and a closing speed of 0.5, the circle can travel (3 - 1)
        // / 0.5 = 4.
        travelled += (gap.distance - radius) / closing;
    }
    return std::nullopt;
}

MassShape massShapeOf(const b2Shape& shape) {
    b2MassData data;
    shape.ComputeMass(&data, 1);
    if (data.mass <= 0) return {};
    // Box2D gives the inertia about the frame's origin. Dividing by the mass and taking off the
    // squared distance to the centre leaves the inertia per unit of mass about the centre: 10 / 2
    // - 4 = 1 for mass 2 at distance 2. The lower bound absorbs rounding.
    const float inertia = std::max(0.0f, data.I / data.mass - data.center.LengthSquared());
    return {data.mass, fromBox2D(data.center), Vec3::one() * inertia};
}

}  // namespace

void Geometry2D::build(const Collider2D& collider, const Mat4& placement) {
    // The builder appends, so pieces of an earlier build must go first.
    pieces_.clear();
    ShapeBuilder2D builder(placement, collider.offset(), pieces_);
    collider.describe(builder);
    extent_ = {};
    for (const Piece2D& piece : pieces_) extent_.include(Placed{shapeOf(piece), shiftedTo({})}.extent());
}

MassShape Geometry2D::massShape() const {
    std::vector<MassShape> shapes;
    shapes.reserve(pieces_.size());
    for (const Piece2D& piece : pieces_) shapes.push_back(massShapeOf(shapeOf(piece)));
    return merge(shapes);
}

Gap Geometry2D::gapTo(const Pose& pose, const Geometry2D& other, const Pose& otherPose, float within) const {
    Gap nearest;
    for (const Piece2D& piece : pieces_) {
        const Placed own{shapeOf(piece), toBox2D(pose)};
        const Extent surroundings = own.extent().grown(within);
        for (const Piece2D& otherPiece : other.pieces_) {
            const Placed theirs{shapeOf(otherPiece), toBox2D(otherPose)};
            if (!surroundings.overlaps(theirs.extent())) continue;
            const Gap gap = gapBetween(own, theirs);
            // The first touching pair ends the search, so among several overlaps this need not be
            // the deepest.
            if (gap.distance <= 0) return gap;
            if (gap.distance < nearest.distance) nearest = gap;
        }
    }
    return nearest;
}

Gap Geometry2D::gapFrom(Vec3 point, const Pose& pose, float within) const {
    const Extent surroundings = Extent{point, point}.grown(within);
    Gap nearest;
    for (const Piece2D& piece : pieces_) {
        const Placed placed{shapeOf(piece), toBox2D(pose)};
        if (!surroundings.overlaps(placed.extent())) continue;
        const Gap gap = gapFromPoint(point, placed);
        if (gap.distance < nearest.distance) nearest = gap;
    }
    return nearest;
}

bool Geometry2D::contains(const Pose& pose, Vec3 point) const {
    const b2Transform transform = toBox2D(pose);
    return std::ranges::any_of(
        pieces_, [&](const Piece2D& piece) { return shapeOf(piece).TestPoint(transform, toBox2D(point)); });
}

std::optional<Impact> Geometry2D::raycast(const Pose& pose, Vec3 origin, Vec3 direction, float length) const {
    // A ray that starts inside one piece reports nothing, even if it would go on to hit another.
    if (contains(pose, origin)) return std::nullopt;
    b2RayCastInput input{toBox2D(origin), toBox2D(origin + direction * length), 1};
    std::optional<Impact> nearest;
    for (const Piece2D& piece : pieces_) {
        b2RayCastOutput output;
        if (!shapeOf(piece).RayCast(&output, input, toBox2D(pose), 0)) continue;
        // Shortening the ray makes later pieces count only if they are at least as near. The
        // fraction still refers to the full length.
        input.maxFraction = output.fraction;
        const float distance = output.fraction * length;
        nearest = Impact{distance, origin + direction * distance, fromBox2D(output.normal)};
    }
    return nearest;
}

std::optional<Impact> Geometry2D::circleCast(const Pose& pose, Vec3 origin, float radius, Vec3 direction,
                                             float length) const {
    // Only the centre is tested. A circle that merely overlaps at the start can still give an
    // impact at distance 0, if it moves inwards.
    if (contains(pose, origin)) return std::nullopt;
    std::optional<Impact> nearest;
    for (const Piece2D& piece : pieces_) {
        const float limit = nearest ? nearest->distance : length;
        if (const auto impact = castAt({shapeOf(piece), toBox2D(pose)}, origin, radius, direction, limit))
            nearest = impact;
    }
    return nearest;
}

}  // namespace brenvale::physics
