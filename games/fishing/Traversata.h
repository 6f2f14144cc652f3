#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "engine/math/Vec3.h"

namespace brenvale::fishing {

/// One crossing of the pond, by a fish or by the jellyfish.
struct Traversata {
    /// Where it starts, the way it heads, and the point past which it leaves.
    Vec3 partenza;
    Vec3 rotta;
    Vec3 puntoDiMorte;
};

constexpr Direzione DirezioneDi(Vec3 rotta) {
    return rotta.x > 0 ? Direzione::Right : Direzione::Left;
}

constexpr bool HaSuperato(Vec3 posizione, Direzione direzione, Vec3 puntoDiMorte) {
    return direzione == Direzione::Right ? posizione.x > puntoDiMorte.x : posizione.x < puntoDiMorte.x;
}

}  // namespace brenvale::fishing
