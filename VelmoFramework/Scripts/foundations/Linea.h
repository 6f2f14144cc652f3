#pragma once

#include "engine/math/Vec3.h"

namespace brenvale {

struct Linea {
    Vec3 puntoA;
    Vec3 puntoB;

    float lunghezza() const { return distance(puntoA, puntoB); }
};

}  // namespace brenvale
