#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "games/cops-and-robbers/PersonaggioGuardieLadri.h"

namespace brenvale::cops_and_robbers {

/// Gives a character its faces: calm and blinking, keen as the guard, scared in the beam, glad over money and
/// dizzy when caught; the thief wears a mask. It changes no rule.
class CharacterLook : public Component {
public:
    struct Faces {
        /// At rest, blinking, as a guard on the hunt, lit up, over money, and caught.
        Sprite calm;
        Sprite blinking;
        Sprite keen;
        Sprite scared;
        Sprite glad;
        Sprite dizzy;
    };

    /// The character, its faces, the picture that shows them, and the thief's mask.
    Ref<PersonaggioGuardieLadri> character;
    Faces faces;
    Ref<SpriteRenderer> face;
    Ref<Node> mask;
    /// Bounces when money goes in the bag, and sparkles fly.
    Ref<Node> bag;
    Ref<ParticleEmitter> sparkle;
    /// Seconds from one blink to the next.
    float blinkEvery = 3;

    void pickedUp(int points);
    void caught() { caughtUntil_ = clock_ + kCaughtSeconds; }

    void onFrame() override;

private:
    static constexpr float kCaughtSeconds = 2;

    Sprite chosenFace() const;

    float clock_ = 0;
    float gladUntil_ = 0;
    float caughtUntil_ = 0;
};

}  // namespace brenvale::cops_and_robbers
