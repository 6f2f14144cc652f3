#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/racing/Macchinina.h"

namespace brenvale::racing {

/// Shows and sounds the Macchinina on its node: skid marks in a slide, dust on the dirt, a driver who
/// blinks, winces at a knock and cheers a win. It changes nothing of the race.
class CarLook : public Component {
public:
    /// Rolls and bounces, under the shadow's owner.
    Ref<Node> body;
    /// The driver's face, and its moods.
    Ref<SpriteRenderer> visor;
    Sprite faceKeen;
    Sprite faceBlink;
    Sprite faceGlad;
    Sprite faceDizzy;
    Ref<ParticleEmitter> dust;
    Ref<ParticleEmitter> exhaust;
    std::array<AudioClip, 3> bumps;
    /// Seconds between blinks; give the two drivers different ones.
    float blinkEvery = 3;

    void onCreate() override;
    void onLateFrame() override;
    void onCollisionBegin2D(const Contact2D& contact) override;

private:
    void showSlide();
    Sprite mood() const;

    Ref<Macchinina> car_;
    float age_ = 0;
    float lastKnock_ = -kInfinity;
    float roll_ = 0;
};

}  // namespace brenvale::racing
