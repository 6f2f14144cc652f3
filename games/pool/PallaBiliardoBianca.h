#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// The cue ball, which judges the first ball that it touches in each shot.
class PallaBiliardoBianca : public Component {
public:
    /// Its body.
    Ref<Body2D> myRigidbody;
    /// The speed, in world units a second, above which that contact shows a burst; more shows fewer.
    float sogliaVelocita = 0;
    Ref<ControllerPool> controllerLivello;

    /// The kind of ball that it met first in this shot, which decides a foul.
    TipoPallaBiliardo primaPallaColpita = TipoPallaBiliardo::NESSUNA;

    void onCollisionBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::pool
