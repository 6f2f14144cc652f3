#pragma once

#include "app/match/Giocatore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::ping_pong {

/// An animal in the stands. It follows the ball with its head, ducks when that comes close, and cheers or
/// sulks after each point.
class Spectator : public Component {
public:
    Giocatore favourite = Giocatore::ROSSO;
    /// Seconds by which its blinks and hops are out of step with its neighbours'.
    float phase = 0;
    Ref<Node> ball;
    /// All that hops; the head and the flag are below it, and the face is below the head.
    Ref<Node> body;
    Ref<Node> head;
    Ref<Node> flag;
    Ref<SpriteRenderer> face;

    void reactToPoint(Giocatore scorer);

    void onFirstFrame() override { neck_ = head->localPosition(); }
    void onLateFrame() override;

private:
    Sprite expression(float clock, bool ducking) const;

    Vec3 neck_;
    Vec2 gaze_;
    bool pleased_ = false;
    float moodSecondsLeft_ = 0;
};

}  // namespace brenvale::ping_pong
