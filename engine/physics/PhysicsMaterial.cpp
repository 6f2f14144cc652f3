/*
 * Clamps both surfaces before mixing them, so the order of the two does not matter.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>
#include <cmath>

namespace brenvale {
namespace {

constexpr float kMaxFriction = 100;

/// NaN counts as 0.
float within(float value, float top) {
    return value > 0 ? std::min(value, top) : 0;
}

}  // namespace

// Frictions of 0.4 and 0.9 give 0.6; a 0 on either side gives 0.
PhysicsMaterial combine(PhysicsMaterial a, PhysicsMaterial b) {
    return {.friction = std::sqrt(within(a.friction, kMaxFriction) * within(b.friction, kMaxFriction)),
            .bounce = std::max(within(a.bounce, 1), within(b.bounce, 1))};
}

}  // namespace brenvale
