#pragma once

#include <vector>

#include "engine/content/AudioClip.h"
#include "engine/scene/Component.h"

namespace brenvale {
class AudioPlayer;
class ParticleEmitter;
class TrailRenderer;
}  // namespace brenvale

namespace brenvale::bowling {

/// What is seen and heard of a throw: the rumble, the trail and the shadow, the gutter and the crash.
class BallLook : public Component {
public:
    /// The rolling sound, the trail and the shadow that follow the ball, and the stars of a strike.
    Ref<AudioPlayer> rumble;
    Ref<TrailRenderer> trail;
    Ref<Node> shadow;
    Ref<ParticleEmitter> stars;
    /// Sounds of the ball meeting the pins, one at random, and of it falling into a gutter.
    std::vector<AudioClip> crash;
    AudioClip gutter;

    void onLateFrame() override;
    void onCollisionBegin3D(const Contact3D& contact) override;

private:
    void fadeRumble(bool isRolling);

    // Each happens once a throw.
    bool hasCrashed_ = false;
    bool hasDropped_ = false;
};

}  // namespace brenvale::bowling
