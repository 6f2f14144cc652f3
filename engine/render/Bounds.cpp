/*
 * Computes the centre, size and corners of an axis-aligned box, grows it around points and carries
 * it through a transform.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace brenvale {

Vec3 Bounds::center() const {
    return isEmpty() ? Vec3{0, 0, 0} : (min + max) * 0.5f;
}

Vec3 Bounds::size() const {
    // On an empty box the subtraction would overflow to minus infinity.
    return isEmpty() ? Vec3{0, 0, 0} : max - min;
}

Vec3 Bounds::corner(int index) const {
    // Each bit of the index picks max over min on one axis: 5 = 1 + 4 gives max.x, min.y, max.z.
    return {(index & 1) != 0 ? max.x : min.x, (index & 2) != 0 ? max.y : min.y,
            (index & 4) != 0 ? max.z : min.z};
}

void Bounds::include(Vec3 point, float radius) {
    min = {std::min(min.x, point.x - radius), std::min(min.y, point.y - radius),
           std::min(min.z, point.z - radius)};
    max = {std::max(max.x, point.x + radius), std::max(max.y, point.y + radius),
           std::max(max.z, point.z + radius)};
}

Bounds Bounds::transformed(const Mat4& transform) const {
    Bounds result;
    // Including the corners of an empty box would make it a huge one.
    if (isEmpty()) return result;
    for (int index = 0; index < kCorners; ++index) result.include(transform.transformPoint(corner(index)));
    return result;
}

}  // namespace brenvale
