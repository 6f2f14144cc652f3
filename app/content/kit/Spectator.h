#pragma once

#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Someone beside the field who watches the ball, and is glad or glum for a while after each point. A game
/// derives from it to say how that looks. Bind `reactToPoint` to the match's `eventoOnPunto`.
class Spectator : public Component {
public:
    Giocatore favourite = Giocatore::ROSSO;
    /// Seconds by which it is out of step with its neighbours.
    float phase = 0;
    Ref<Node> ball;

    void reactToPoint(Giocatore scorer);
    void onLateFrame() final;

protected:
    struct Mood {
        /// Its own time, in seconds.
        float clock;
        /// From 0 to 1. One of them is 1 after a point, and fades at the end.
        float joy;
        float gloom;
        /// In the node's own plane.
        Vec2 toBall;
    };

    explicit Spectator(float moodSeconds) : moodSeconds_(moodSeconds) {}

    virtual void show(const Mood& mood) = 0;

private:
    float moodSeconds_;
    float secondsLeft_ = 0;
    bool pleased_ = false;
};

}  // namespace brenvale
