#pragma once

#include "engine/render/ParticleEmitter.h"
#include "games/basketball/ControllerBasket.h"

namespace brenvale::basketball {

/// Shows when the ball may be grabbed, which way to throw it, and where it bounces.
class BallLook : public Component {
public:
    /// The rules, a ring that shows where a finger may grab the ball, a hint of the throw, and the ring that
    /// a bounce sends out.
    Ref<ControllerBasket> match;
    Ref<Node> grabCue;
    Ref<SpriteRenderer> throwCue;
    Ref<ParticleEmitter> bounceRing;
    /// While the ball vanishes into a net: from 0 at its full size down to -1.
    Event<float> onShrink;

    void onLateFrame() override;
    void onCollisionBegin3D(const Contact3D& contact) override;

private:
    void showGrabCue(bool shown) const;
    void showThrowCue(bool shown);

    float throwCueAlpha_ = 0;
};

}  // namespace brenvale::basketball
