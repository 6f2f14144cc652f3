#pragma once

#include "engine/render/ParticleEmitter.h"
#include "games/ping-pong/Pallina.h"

namespace brenvale::ping_pong {

/// Shows the ball's height by its size, marks its bounces, and lets a dead ball hop away over the floor. It
/// sits on a child of the ball, and moves only that.
class BallLook : public Component {
public:
    /// The ball, the ring that a bounce sends out, and the sparks of a smash.
    Ref<Pallina> ball;
    Ref<ParticleEmitter> bounceRing;
    Ref<ParticleEmitter> smashSparks;
    /// Shown round a ball that waits to be served, and turned to face up the table from the server's end.
    Ref<SpriteRenderer> serveCue;

    void showContact(TipoCollisore contact);
    void onLateFrame() override;

private:
    void showServeCue() const;

    /// World units a second over the floor, as of the last moment at which the ball was above the table.
    Vec3 roll_;
    float secondsDead_ = 0;
};

}  // namespace brenvale::ping_pong
