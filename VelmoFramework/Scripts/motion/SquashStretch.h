#pragma once

#include "VelmoFramework/Scripts/foundations/Enumerazioni.h"
#include "VelmoFramework/Scripts/motion/AnimatoreCiclico.h"
#include "engine/math/Vec3.h"

namespace brenvale {

/// Squashes and stretches its node along one axis and keeps its volume, by the curve or by the node's own
/// motion. It writes the scale in every frame, playing or not, and expects a uniform one to begin with.
class SquashStretch : public AnimatoreCiclico {
public:
    /// From -1 (squashed) to 1 (stretched).
    float stretch = 0;
    /// The axis is this many times longer at stretch 1, and shorter at -1. At least 1.
    float modificatore = 3;
    Asse asse = Asse::Y;
    /// Holds the base of a centred shape of unit height in place.
    bool mantieniPivotAllaBase = false;
    /// The stretch follows the distance moved along the axis in each frame, not the curve.
    bool isVelocityBased = false;
    float velocitaLerpVelocityBased = 10;
    /// A factor on that distance.
    float direzioneAsse = 1;

    SquashStretch() : AnimatoreCiclico(1, CurvaOnda()) {}

    /// Applies `stretch`. A base scale of 0 is left alone.
    void Aggiorna();

    void onFirstFrame() override;
    void onFrame() override;

private:
    void SeguiMovimento();
    void ApplicaPosa(float valore) override { stretch = valore; }

    Vec3 scalaIniziale_;
    Vec3 posizioneLocaleIniziale_;
    Vec3 posizioneOldFrame_;
    float volume_ = 0;
};

}  // namespace brenvale
