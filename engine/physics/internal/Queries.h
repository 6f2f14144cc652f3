#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/internal/Simulation.h"

/// Queries visit every collider: a scene holds a few hundred at most, and most are dismissed by their
/// extents.
namespace brenvale::physics {

/// Hides every collider from a query that is not made of numbers, so that it misses.
inline LayerMask maskIfFinite(Vec3 origin, Vec3 direction, LayerMask mask) {
    return accept(origin.isFinite() && direction.isFinite(), "ray") ? mask : LayerMask{};
}

template <class Space, class Visitor>
void visitParts(LayerMask mask, Visitor visitor) {
    Registry<Space>& registry = Simulation<Space>::current().registry();
    registry.refresh();
    for (const auto& part : registry.parts()) {
        if (!part->isInert() && mask.contains(part->layer)) visitor(*part);
    }
}

/// `probe(part, limit)` gives the impact on one collider, if there is one within `limit`. Of two equally
/// near, the smaller collider wins.
template <class Space, class Probe>
typename Space::Hit nearestHit(Vec3 origin, float maxDistance, LayerMask mask, Probe probe) {
    constexpr float kTie = 1e-5f;
    typename Space::Hit hit;
    hit.point = Space::toVector(origin);
    float hitSize = 0;
    visitParts<Space>(mask, [&](const Part<Space>& part) {
        const std::optional<Impact> impact = probe(part, hit ? hit.distance + kTie : maxDistance);
        if (!impact) return;
        const float size = part.geometry.extent().size().lengthSquared();
        if (hit && impact->distance > hit.distance - kTie && size >= hitSize) return;
        hit = {{part.collider, part.rigid->body, Space::toVector(impact->point),
                Space::toVector(impact->normal), impact->distance}};
        hitSize = size;
    });
    return hit;
}

/// The direction must be of length 1.
template <class Space>
typename Space::Hit raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    return nearestHit<Space>(origin, maxDistance, mask, [&](const Part<Space>& part, float limit) {
        // The libraries want a finite ray, and are more exact with a short one.
        const float length = std::min(limit, part.worldExtent.reachFrom(origin) + 1);
        const Extent span =
            Extent::around(origin + direction * (length / 2), absolute(direction) * (length / 2));
        const bool mayHit = length > kTinyLength && direction != Vec3{} && span.overlaps(part.worldExtent);
        return mayHit ? part.geometry.raycast(part.pose(), origin, direction, length) : std::nullopt;
    });
}

/// Nearest first.
template <class Space>
std::vector<Ref<typename Space::Collider>> overlapBall(Vec3 center, float radius, LayerMask mask) {
    if (!acceptFinite(center, "query centre") || !acceptNotNegative(radius, "query radius")) return {};
    const Extent extent = Extent::around(center, Vec3::one() * radius);
    std::vector<std::pair<float, typename Space::Collider*>> found;
    visitParts<Space>(mask, [&](const Part<Space>& part) {
        if (!extent.overlaps(part.worldExtent)) return;
        const float distance = part.geometry.gapFrom(center, part.pose(), radius).distance;
        if (distance <= radius) found.emplace_back(distance, part.collider);
    });
    std::ranges::sort(found, {},
                      [](const auto& entry) { return std::pair(entry.first, entry.second->serial()); });

    std::vector<Ref<typename Space::Collider>> colliders;
    colliders.reserve(found.size());
    for (const auto& entry : found) colliders.emplace_back(entry.second);
    return colliders;
}

/// The nearest enabled body on the collider's node or above it.
template <class Body, class Collider>
Ref<Body> bodyAbove(const Collider& collider) {
    if (collider.isScenery()) return {};
    for (Ref<Node> node = collider.node(); node; node = node->parent()) {
        if (const Ref<Body> body = node->get<Body>(); body && body->isEnabled()) return body;
    }
    return {};
}

}  // namespace brenvale::physics
