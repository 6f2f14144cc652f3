#pragma once

namespace brenvale {

/// The surface of a solid collider.
struct PhysicsMaterial {
    /// 0 is ice and 1 is rubber. Two surfaces rub with the geometric mean of their frictions.
    float friction = 0.4f;
    /// The share of the approach speed that is given back, 0 to 1. Of two surfaces the bouncier one counts.
    float bounce = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

/// The material that acts where two surfaces meet. Values out of range are clamped.
PhysicsMaterial combine(PhysicsMaterial a, PhysicsMaterial b);

}  // namespace brenvale
