#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

/// The cue of the side on turn, which is only for show: it waits behind the cue ball, draws back with the
/// pull, and follows through. Its node sits on the ball and points up along the shot.
class CueStick : public Component {
public:
    /// The rules, whose aim and pull it shows.
    Ref<ControllerPool> match;
    /// A child whose pivot is the tip.
    Ref<SpriteRenderer> stick;
    Ref<SpriteRenderer> shadow;
    Sprite redCue;
    Sprite blueCue;
    std::vector<AudioClip> strikes;

    void strike(Vec2 pull);
    void onLateFrame() override;

private:
    void address();
    void followPull();
    void lineUpForComputer();
    void wait();
    void swingTo(Vec2 direction, float gap);
    void show();

    /// Degrees anticlockwise from straight up.
    float heading_ = 0;
    /// From the ball's centre to the tip.
    float gap_ = 0;
    float opacity_ = 0;
    /// Seconds since the last stroke, or since the table was ready.
    float clock_ = 0;
    bool wasReady_ = false;
};

}  // namespace brenvale::pool
