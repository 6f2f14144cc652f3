#pragma once

#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics3d/Contact3D.h"
#include "engine/scene/Layer.h"

namespace brenvale {

/// The result of a 3D ray. BasicHit lists its fields.
struct Hit3D : BasicHit<Collider3D, Body3D, Vec3> {};

/// Gravity and queries in space. Queries include triggers and see transforms as they are now.
namespace Physics3D {

inline constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

Vec3 gravity();
void setGravity(Vec3 gravity);

/// The nearest collider along a ray, other than those that the ray starts inside.
Hit3D raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = LayerMask::all());

/// The colliders that a sphere overlaps, nearest to its centre first; or just the nearest, if any.
std::vector<Ref<Collider3D>> overlapSphereAll(Vec3 center, float radius, LayerMask mask = LayerMask::all());
Ref<Collider3D> overlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::all());

}  // namespace Physics3D
}  // namespace brenvale
