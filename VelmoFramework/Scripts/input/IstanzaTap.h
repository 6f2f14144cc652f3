#pragma once

#include "engine/math/Vec2.h"

namespace brenvale {

/// A tap that its Touchable remembers for a while, in case a second one follows.
class IstanzaTap {
public:
    explicit IstanzaTap(Vec2 posizione) : posizioneScreen(posizione) {}

    /// A viewport point.
    Vec2 posizioneScreen;
    /// Real seconds since the tap.
    float tempoVita = 0;
};

}  // namespace brenvale
