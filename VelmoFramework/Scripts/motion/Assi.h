#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "engine/math/Vec3.h"

namespace brenvale {

/// The coordinate of `vettore` on an axis.
constexpr float& Coordinata(Vec3& vettore, Asse asse) {
    return asse == Asse::X ? vettore.x : (asse == Asse::Y ? vettore.y : vettore.z);
}

constexpr Vec3 Versore(Asse asse) {
    Vec3 versore;
    Coordinata(versore, asse) = 1;
    return versore;
}

}  // namespace brenvale
