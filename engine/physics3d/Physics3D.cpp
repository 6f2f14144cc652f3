/*
 * Forwards gravity and queries to the shared physics templates, with the space fixed to 3D.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/physics3d/internal/Simulation3D.h"

namespace brenvale {

// Matches the extern declaration in Simulation3D.h, without which its users would find no
// definitions to link to.
template class physics::Simulation<physics::Space3D>;

namespace Physics3D {

Vec3 gravity() {
    return physics::Simulation3D::current().gravity();
}

void setGravity(Vec3 gravity) {
    physics::Simulation3D::current().setGravity(gravity);
}

Hit3D raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    // The distance is left out of the finiteness check, because its default is infinity.
    return physics::raycast<physics::Space3D>(ray.origin, ray.direction, maxDistance,
                                              physics::maskIfFinite(ray.origin, ray.direction, mask));
}

std::vector<Ref<Collider3D>> overlapSphereAll(Vec3 center, float radius, LayerMask mask) {
    return physics::overlapBall<physics::Space3D>(center, radius, mask);
}

Ref<Collider3D> overlapSphere(Vec3 center, float radius, LayerMask mask) {
    const std::vector<Ref<Collider3D>> all = overlapSphereAll(center, radius, mask);
    // Relies on the list being sorted nearest first.
    return all.empty() ? nullptr : all.front();
}

}  // namespace Physics3D
}  // namespace brenvale
