#pragma once

#include <vector>

#include "engine/content/AudioClip.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale::pinball {

/// The show that an obstacle puts on: it flinches, sparks and rings when hit, and may blink in between. The
/// bounce itself is its collider's.
class Toy : public Component {
public:
    /// On a node of its own, so that the flinch leaves the collider alone.
    Ref<SpriteRenderer> look;
    Sprite struck;
    /// Optional: shown for a moment every `blinkEvery` seconds.
    Sprite blinking;
    /// Seconds from one blink to the next; more blinks less often.
    float blinkEvery = 3;
    Ref<ParticleEmitter> sparks;
    std::vector<AudioClip> sounds;

    void onCreate() override { calm_ = look->sprite(); }
    void onFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    Sprite calm_;
    float flinchLeft_ = 0;
    float clock_ = 0;
};

}  // namespace brenvale::pinball
