/*
 * Turns outlines into convex parts for the shape builder. Both setters split the outline before
 * they change anything, so a refused one leaves the collider as it was.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/physics2d/internal/ShapeBuilder2D.h"

namespace brenvale {

// Replaces the whole shape, including parts that addOutline added.
PolygonCollider2D& PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    // Box2D limits the corners of one polygon, so the split gets that limit too. An empty result
    // means the outline was unusable.
    std::vector<physics::Outline> parts = physics::convexParts(points, b2_maxPolygonVertices);
    if (!physics::accept(!parts.empty(), "polygon")) return *this;
    points_ = std::move(points);
    convexParts_ = std::move(parts);
    reshape();
    return *this;
}

// Adds to the shape but leaves points_ alone, which keeps the outline from setPoints.
PolygonCollider2D& PolygonCollider2D::addOutline(const std::vector<Vec2>& points) {
    std::vector<physics::Outline> parts = physics::convexParts(points, b2_maxPolygonVertices);
    if (!physics::accept(!parts.empty(), "polygon")) return *this;
    convexParts_.insert(convexParts_.end(), parts.begin(), parts.end());
    reshape();
    return *this;
}

void PolygonCollider2D::describe(physics::ShapeBuilder2D& builder) const {
    for (const physics::Outline& part : convexParts_) builder.addConvex(part);
}

}  // namespace brenvale
