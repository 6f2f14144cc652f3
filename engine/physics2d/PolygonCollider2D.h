#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace brenvale {

/// A filled outline with any number of corners, convex or not, in either winding. An outline that crosses
/// itself or has no area is refused with a warning. Outlines added to it, which may overlap it and each
/// other, make one shape with it: so a ring is two halves, and a body that crosses from one into the other
/// stays in the one contact.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points) { setPoints(std::move(points)); }

    /// The first outline.
    const std::vector<Vec2>& points() const { return points_; }
    /// Replaces every outline with this one.
    PolygonCollider2D& setPoints(std::vector<Vec2> points);
    /// Adds a further outline to the shape.
    PolygonCollider2D& addOutline(const std::vector<Vec2>& points);

    void describe(physics::ShapeBuilder2D& builder) const override;

private:
    std::vector<Vec2> points_;
    std::vector<std::vector<Vec2>> convexParts_;
};

}  // namespace brenvale
