#pragma once

#include "engine/render/TrailRenderer.h"

namespace brenvale::basketball {

/// Lets an event that carries a number set how wide a trail starts.
class CambiaTrailWidth : public Component {
public:
    /// The trail whose width it sets.
    Ref<TrailRenderer> trail;
    /// The trail's width in world units that a value of 1 adds, and its width at 0; more makes a broader
    /// trail.
    float larghezzaFinale = 2;
    float larghezzaIniziale = 0;

    void CambiaWidth(float valore) const {
        trail->setStartWidth(larghezzaIniziale + larghezzaFinale * valore);
    }

    void onFirstFrame() override { larghezzaIniziale = trail->startWidth(); }
};

}  // namespace brenvale::basketball
