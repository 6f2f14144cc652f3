#pragma once

#include "engine/render/SpriteRenderer.h"
#include "games/tanks/Tank.h"

namespace brenvale::tanks {

/// Brings a tank to life: rolling tracks, dust, the commander's face and the wreck. It changes no rule.
class TankLook : public Component {
public:
    struct Faces {
        /// The commander's faces: at rest, blinking, aiming, hit, dazed and cheering.
        Sprite calm;
        Sprite blinking;
        Sprite aiming;
        Sprite hurt;
        Sprite dazed;
        Sprite cheering;
    };

    /// The tank, the faces, and the picture of the commander's face.
    Ref<Tank> tank;
    Faces faces;
    Ref<SpriteRenderer> commander;
    /// Successive steps of the tracks' links.
    std::vector<Sprite> trackFrames;
    Ref<SpriteRenderer> tracks;
    /// Squashed by a hit.
    Ref<Node> chassis;
    /// Shown while the tank fires.
    Ref<SpriteRenderer> sight;
    /// Blackened in the wreck.
    std::vector<Ref<SpriteRenderer>> paintwork;
    Ref<ParticleEmitter> dust;
    Ref<ParticleEmitter> sparks;
    Ref<ParticleEmitter> blast;
    AudioClip blastSound;
    /// Seconds from one blink to the next.
    float blinkEvery = 3;

    void flinch();

    void onFrame() override;

private:
    Sprite face() const;
    void rollTracks();
    void wreck();

    float clock_ = 0;
    float hurtUntil_ = 0;
    /// World units driven.
    float travelled_ = 0;
    bool isWrecked_ = false;
};

}  // namespace brenvale::tanks
