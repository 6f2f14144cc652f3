/*
 * Merges the parts in two passes, because the inertia can only be taken about the finished centre.
 */
#include "engine/physics/internal/MassShape.h"

namespace brenvale::physics {
namespace {

/// Keeps a speck of a body from spinning without bound.
constexpr float kLeastInertia = 1e-4f;

Vec3 inertiaOfPointAt(Vec3 offset) {
    const Vec3 squares = scale(offset, offset);
    return {squares.y + squares.z, squares.x + squares.z, squares.x + squares.y};
}

}  // namespace

MassShape merge(std::span<const MassShape> parts) {
    MassShape whole;
    for (const MassShape& part : parts) {
        whole.amount += part.amount;
        whole.center += part.center * part.amount;
    }
    // Returns before the division by zero, keeping the default inertia.
    if (whole.amount <= 0) return {};

    whole.center /= whole.amount;
    whole.inertia = Vec3::one() * kLeastInertia;
    for (const MassShape& part : parts) {
        // By the parallel axis theorem, two equal parts at x = -1 and 1 gain 1 about y and z.
        whole.inertia +=
            (part.inertia + inertiaOfPointAt(part.center - whole.center)) * (part.amount / whole.amount);
    }
    return whole;
}

}  // namespace brenvale::physics
