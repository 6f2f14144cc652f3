/*
 * Makes closed walls from lists of points, and makes such a list for a rectangle with round
 * corners.
 */
#include "app/content/kit/walls.h"

#include <cmath>

namespace brenvale {

Ref<EdgeCollider2D> wallRound(Node& node, const std::vector<Vec2>& points) {
    return node.add<EdgeCollider2D>(points, EdgeCollider2D::Ends::Loop);
}

std::vector<Vec2> roundedRectangle(Vec2 size, float radius, int segmentsPerCorner) {
    // The arc centres lie this far from the origin: size (4, 2) with radius 0.5 gives (1.5, 0.5),
    // and a first point of (2, 0.5).
    const Vec2 inner = size / 2 - Vec2{radius, radius};
    std::vector<Vec2> points;
    float quarter = 0;
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // Both ends of an arc are included, so 8 segments give 9 points a corner. The straight
        // sides are the gaps between arcs.
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const float angle =
                (quarter + static_cast<float>(i) / static_cast<float>(segmentsPerCorner)) * kPi / 2;
            points.push_back(scale(inner, corner) + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        // Must keep step with the order of the corners, since each arc starts where the last one's
        // angle ended.
        ++quarter;
    }
    return points;
}

}  // namespace brenvale
