/*
 * Checks and stores a line of points and hands it to the shape builder, closed or open.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include <algorithm>

#include "engine/physics2d/internal/ShapeBuilder2D.h"

namespace brenvale {

EdgeCollider2D& EdgeCollider2D::setPoints(const std::vector<Vec2>& points, Ends ends) {
    // At least one point must differ from the first. With an empty list the lambda is not called,
    // so front() is not reached and the edge is refused.
    const bool hasLength = std::ranges::any_of(points, [&](Vec2 point) { return point != points.front(); });
    if (!physics::accept(hasLength && std::ranges::all_of(points, &Vec2::isFinite), "edge")) return *this;
    points_ = points;
    ends_ = ends;
    reshape();
    return *this;
}

void EdgeCollider2D::describe(physics::ShapeBuilder2D& builder) const {
    builder.addLine(points_, ends_ == Ends::Loop);
}

}  // namespace brenvale
