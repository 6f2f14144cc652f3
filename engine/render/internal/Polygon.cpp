/*
 * Splits a polygon into triangles by ear clipping, after a separate step that cleans and orients
 * the outline. The triangles hold indices into the polygon given to triangulate(), so callers must
 * pair them with the cleaned list, not with the points they started from.
 */
#include "engine/render/internal/Polygon.h"

#include <algorithm>
#include <numeric>

namespace brenvale {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

/// An ear is a convex corner whose triangle holds no other point, so that it can be cut off.
bool isEar(const std::vector<Vec2>& polygon, const std::vector<std::uint32_t>& left, const Triangle& corner) {
    const Vec2 a = polygon[corner[0]];
    const Vec2 b = polygon[corner[1]];
    const Vec2 c = polygon[corner[2]];
    return cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec2 p = polygon[index];
               // Compared by value, so a point that coincides with a corner never blocks the ear,
               // even under another index.
               if (p == a || p == b || p == c) return false;
               return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
           });
}

}  // namespace

std::vector<Vec2> anticlockwise(std::vector<Vec2> polygon) {
    // This drops only neighbouring repeats; the next line handles a last point that closes the
    // outline.
    polygon.erase(std::ranges::unique(polygon).begin(), polygon.end());
    if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
    // Twice the signed area: (0,0), (0,1), (1,0) sums to -1, runs clockwise and is reversed.
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

std::vector<Triangle> triangulate(const std::vector<Vec2>& polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0U);
    std::vector<Triangle> triangles;
    for (std::size_t at = 0; left.size() >= 3 && at < left.size();) {
        const Triangle corner = {left[(at + left.size() - 1) % left.size()], left[at],
                                 left[(at + 1) % left.size()]};
        if (isEar(polygon, left, corner)) {
            triangles.push_back(corner);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            // A cut gives both neighbours new corners, so the search starts over. A full round
            // without an ear ends the loop, even with corners left.
            at = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

}  // namespace brenvale
