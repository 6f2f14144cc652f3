#pragma once

#include <span>

#include "engine/math/Vec3.h"

namespace brenvale::physics {

/// How a shape, or a whole body, spreads whatever mass it is given.
struct MassShape {
    /// Area or volume.
    float amount = 0;
    Vec3 center{};
    /// The moments of inertia of a unit mass about the centre. 2D uses z alone.
    Vec3 inertia = Vec3::one();
};

/// The parts as one body of even density. With no parts it turns like a ring of radius 1.
MassShape merge(std::span<const MassShape> parts);

}  // namespace brenvale::physics
