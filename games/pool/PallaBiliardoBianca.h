#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// The cue ball, which judges the first ball that it touches in each shot.
class PallaBiliardoBianca : public Component {
public:
    Ref<Body2D> myRigidbody;
    /// The speed, in world units a second, above which that contact shows a burst; more shows fewer.
    float sogliaVelocita = 0;
    Ref<ControllerPool> controllerLivello;

    TipoPallaBiliardo primaPallaColpita = TipoPallaBiliardo::NESSUNA;

    void onCollisionBegin2D(const Contact2D& contact) override;
};

}  // namespace brenvale::pool
