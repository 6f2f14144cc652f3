/*
 * Answers 2D queries and passes gravity to the current simulation. The casts supply a probe that
 * tests one part, and nearestHit uses it to find the nearest impact. Layer masks go through
 * maskIfFinite, which also looks at the query's origin and direction.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/internal/Simulation2D.h"

namespace brenvale {

// Makes the compiler generate the template's members for Space2D in this translation unit.
template class physics::Simulation<physics::Space2D>;

namespace Physics2D {

using physics::Impact;
using physics::maskIfFinite;
using physics::Part2D;
using physics::Space2D;

Vec2 gravity() {
    return physics::Simulation2D::current().gravity().xy();
}

void setGravity(Vec2 gravity) {
    physics::Simulation2D::current().setGravity(gravity);
}

Hit2D raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask) {
    // Normalizing makes distances count in world units, whatever the length of the direction
    // passed in.
    return physics::raycast<Space2D>(origin, direction.normalized(), maxDistance,
                                     maskIfFinite(origin, direction, mask));
}

Hit2D circleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, LayerMask mask) {
    // A refused radius empties the mask, so the search below has no layer to meet and returns a
    // miss.
    if (!physics::acceptNotNegative(radius, "query radius")) mask = {};
    const auto probe = [&](const Part2D& part, float limit) {
        // maxDistance is infinite by default. The cast need go no farther than the part's extent
        // reaches from the origin.
        const float length = std::min(limit, part.worldExtent.reachFrom(origin));
        return part.geometry.circleCast(part.pose(), origin, radius, direction.normalized(), length);
    };
    return physics::nearestHit<Space2D>(origin, maxDistance, maskIfFinite(origin, direction, mask), probe);
}

std::vector<Ref<Collider2D>> overlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    return physics::overlapBall<Space2D>(center, radius, mask);
}

Ref<Collider2D> overlapCircle(Vec2 center, float radius, LayerMask mask) {
    const std::vector<Ref<Collider2D>> all = overlapCircleAll(center, radius, mask);
    // The list is sorted by nearness, so its front is the nearest.
    return all.empty() ? nullptr : all.front();
}

// Each part is treated as a flat sheet at its node's z. The ray is cut with that plane, and the
// point counts only if it lies within the limit and inside the shape. The distance is measured
// along the 3D ray.
Hit2D intersectRay(const Ray& ray, float maxDistance, LayerMask mask) {
    const auto probe = [&](const Part2D& part, float limit) -> std::optional<Impact> {
        const std::optional<float> distance =
            Plane(Vec3::back(), part.collider->node().position()).raycast(ray);
        if (!distance || *distance > limit) return std::nullopt;
        const Vec3 point = ray.pointAt(*distance);
        if (!part.geometry.contains(part.pose(), point)) return std::nullopt;
        return Impact{*distance, point, Vec3::back()};
    };
    return physics::nearestHit<Space2D>(ray.origin, maxDistance,
                                        maskIfFinite(ray.origin, ray.direction, mask), probe);
}

}  // namespace Physics2D
}  // namespace brenvale
