#pragma once

#include "engine/content/AudioClip.h"
#include "engine/scene/Component.h"

namespace brenvale {
class ParticleEmitter;
class WorldText;
}  // namespace brenvale

namespace brenvale::bowling {

class ControllerBowling;

/// Calls a strike or a spare as the last pin falls, and shows the bowler when the ball is ready.
class Announcer : public Component {
public:
    /// The rules, and the banner that calls a strike or a spare: its node, its text and its confetti.
    Ref<ControllerBowling> match;
    Ref<Node> banner;
    Ref<WorldText> call;
    Ref<ParticleEmitter> confetti;
    /// Shown in front of the ball while a person may throw it.
    Ref<Node> arrows;
    AudioClip strike;
    AudioClip spare;

    void onFrame() override;

private:
    Routine celebrate(bool isStrike);

    bool hasCalled_ = false;
};

}  // namespace brenvale::bowling
