#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

namespace brenvale {
class TrailRenderer;
}  // namespace brenvale

namespace brenvale::penalties {

class ControllerRigori;

/// The ball: it bounces off the keeper, and judges the shot where it comes to rest.
class PallaCalcio : public Component {
public:
    /// The rules, which it tells where it went.
    Ref<ControllerRigori> controllerLivello;
    /// World units that a saved ball springs back towards the spot.
    float potenzaRimbalzo = 5;
    /// Seconds of that spring: a larger value makes the save linger.
    float velocitaRimbalzo = 0.2F;
    /// World units to the right of the ball at which its shadow lies on the ground; the ball's growth adds
    /// to it, so that a high ball's shadow falls farther off.
    float offsetOmbra = 1;
    Curve curvaAnimazioneRimbalzo;
    Ref<TrailRenderer> trailRenderer;
    Ref<Node> ombra;

    /// A shot is under way.
    void Lanciata();
    /// The ball has come to rest: a goal or a miss, and the turn passes.
    void Ferma();

    void onCollisionBegin2D(const Contact2D& contact) override;
    void onLateFrame() override;
};

}  // namespace brenvale::penalties
