#pragma once

#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/scene/Layer.h"

namespace brenvale {

/// The result of a 2D ray or cast. BasicHit lists its fields.
struct Hit2D : BasicHit<Collider2D, Body2D, Vec2> {};

/// Gravity and queries in the plane. Queries include triggers and see transforms as they are now. Directions
/// need not be of length 1; a zero one meets nothing.
namespace Physics2D {

inline constexpr Vec2 kDefaultGravity{0, -9.81f};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

Vec2 gravity();
void setGravity(Vec2 gravity);

/// The nearest collider along a ray, other than those that the ray starts inside.
Hit2D raycast(Vec2 origin, Vec2 direction, float maxDistance = kUnlimited, LayerMask mask = LayerMask::all());

/// The first collider that a moving circle touches. One that it overlaps from the start counts, at distance
/// 0, only if the circle's centre is outside it and heading closer.
Hit2D circleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance = kUnlimited,
                 LayerMask mask = LayerMask::all());

/// The colliders that a circle overlaps, nearest to its centre first; or just the nearest, if any.
std::vector<Ref<Collider2D>> overlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::all());
Ref<Collider2D> overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::all());

/// What a finger touches: the nearest collider that a 3D ray meets, each lying flat at its node's z. Of
/// several at the same depth the smallest wins. `ray.pointAt(hit.distance)` is the point with its z.
Hit2D intersectRay(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = LayerMask::all());

}  // namespace Physics2D
}  // namespace brenvale
