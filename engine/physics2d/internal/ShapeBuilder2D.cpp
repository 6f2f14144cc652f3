/*
 * Maps shapes through a collider's placement and appends the resulting Box2D pieces to the
 * caller's vector. The placement is reduced to an origin and two axes that carry rotation and
 * scale. The add methods lay out points with these and hand them to the emit methods, where
 * circles and polygons that are too small are dropped. The vector is held by reference, so it must
 * outlive the builder.
 */
#include "engine/physics2d/internal/ShapeBuilder2D.h"

#include <algorithm>

namespace brenvale::physics {
namespace {

constexpr float kLeastLength = 1e-3f;
constexpr float kLeastArea = 1e-5f;

bool areWelded(Vec2 a, Vec2 b) {
    return distance(a, b) < kLeastLength;
}

void weld(Outline& points, bool isLoop) {
    points.erase(std::ranges::unique(points, areWelded).begin(), points.end());
    while (isLoop && points.size() > 1 && areWelded(points.front(), points.back())) points.pop_back();
}

}  // namespace

ShapeBuilder2D::ShapeBuilder2D(const Mat4& placement, Vec2 offset, std::vector<Piece2D>& pieces)
    : xAxis_(placement.column(0).xy()),
      yAxis_(placement.column(1).xy()),
      origin_(placement.transformPoint(offset).xy()),
      pieces_(pieces) {}

void ShapeBuilder2D::addCircle(float radius) {
    // A circle stays a circle under uneven scale and takes the longer axis: radius 0.5 with axes
    // of 2 and 3 becomes 1.5.
    emitCircle(origin_, radius * std::max(xAxis_.length(), yAxis_.length()));
}

void ShapeBuilder2D::addBox(Vec2 size) {
    const Vec2 half = size / 2;
    addConvex({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void ShapeBuilder2D::addCapsule(Vec2 size) {
    Vec2 along = xAxis_ * (size.x / 2);
    Vec2 across = yAxis_ * (size.y / 2);
    // The longer side is chosen after scaling. A size of 4 by 2 at scale 1 has radius 1 and end
    // circles 1 either side of the origin. With equal sides the circles coincide and the polygon
    // between them has no area, so it is dropped.
    if (along.length() < across.length()) std::swap(along, across);
    const float radius = across.length();
    along -= along.normalized() * radius;

    emitCircle(origin_ + along, radius);
    emitCircle(origin_ - along, radius);
    // Box2D wraps polygons in a skin, which would leave a step where the sides meet the ends.
    across = across.normalized() * std::max(radius - b2_polygonRadius, radius / 2);
    emitPolygon({origin_ - along - across, origin_ + along - across, origin_ + along + across,
                 origin_ - along + across});
}

// Corners must be convex and number at most b2_maxPolygonVertices, the size of the arrays that
// emitPolygon fills.
void ShapeBuilder2D::addConvex(const Outline& corners) {
    emitPolygon(placed(corners));
}

void ShapeBuilder2D::addLine(const Outline& points, bool isLoop) {
    Outline line = placed(points);
    weld(line, isLoop);
    const std::size_t count = line.size();
    if (count < 2) return;
    // Box2D smooths the joints of one-sided edges only, so the line is laid out once in each direction.
    for (std::size_t i = 0; i < (isLoop ? count : count - 1); ++i) {
        const Vec2 from = line[i];
        const Vec2 to = line[(i + 1) % count];
        // An open line has no neighbour beyond its ends, so the side's own far corner stands in.
        // With three points, the first side has previous = to, and the second has next = from.
        const Vec2 previous = isLoop || i > 0 ? line[(i + count - 1) % count] : to;
        const Vec2 next = isLoop || i + 2 < count ? line[(i + 2) % count] : from;
        emitEdge(previous, from, to, next);
        emitEdge(next, to, from, previous);
    }
}

Outline ShapeBuilder2D::placed(const Outline& points) const {
    Outline result;
    result.reserve(points.size());
    for (const Vec2 point : points) result.push_back(origin_ + xAxis_ * point.x + yAxis_ * point.y);
    return result;
}

void ShapeBuilder2D::emitCircle(Vec2 center, float radius) {
    if (radius < kLeastLength) return;
    b2CircleShape circle;
    circle.m_p = toBox2D(center);
    circle.m_radius = radius;
    pieces_.emplace_back(circle);
}

// The fields are filled by hand because b2PolygonShape::Set aborts on a polygon that it finds too small.
void ShapeBuilder2D::emitPolygon(Outline corners) {
    weld(corners, true);
    const float area = signedArea(corners);
    if (std::abs(area) < kLeastArea) return;
    // A mirrored placement turns the winding round, and Box2D needs anticlockwise corners.
    if (area < 0) std::ranges::reverse(corners);

    b2PolygonShape polygon;
    polygon.m_count = static_cast<int32>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        polygon.m_vertices[i] = toBox2D(corners[i]);
        polygon.m_normals[i] =
            toBox2D(perpendicular(corners[i] - corners[(i + 1) % corners.size()]).normalized());
        // This is the mean of the corners, not the centre of area. Mass does not depend on it,
        // since ComputeMass works from the vertices.
        polygon.m_centroid += toBox2D(corners[i] / static_cast<float>(corners.size()));
    }
    pieces_.emplace_back(polygon);
}

// The outer two points are not solid; Box2D uses them to smooth contacts where edges meet.
void ShapeBuilder2D::emitEdge(Vec2 previous, Vec2 from, Vec2 to, Vec2 next) {
    b2EdgeShape edge;
    edge.SetOneSided(toBox2D(previous), toBox2D(from), toBox2D(to), toBox2D(next));
    pieces_.emplace_back(edge);
}

}  // namespace brenvale::physics
