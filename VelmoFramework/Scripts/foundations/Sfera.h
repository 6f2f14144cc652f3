/*
 * A sphere as a plain value: its centre and radius, kept as given.
 */
#pragma once

#include "engine/math/Vec3.h"

namespace brenvale {

struct Sfera {
    constexpr Sfera(Vec3 origine, float raggio) : origineSfera(origine), raggioSfera(raggio) {}

    Vec3 origineSfera;
    float raggioSfera;
};

}  // namespace brenvale
