#pragma once

#include <optional>

#include "engine/math/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace brenvale {

/// Brings a board game's piece to life: it blinks, watches the piece in play, lifts as it glides and raises
/// dust where it lands, sways while picked, and gasps and trembles when it is in danger. A game derives from
/// it to say, from its rules, how the piece feels. It only reads the match.
class BoardPieceLook : public Component {
public:
    /// A rocking about the piece's middle.
    struct Sway {
        float degrees;
        float radiansPerSecond;
    };

    /// Between the piece and its image, since the rules tween both of those.
    Ref<Node> body;
    /// The face, the eyes that shut in a blink, and the pupils that watch the play.
    Ref<Node> face;
    Ref<Node> eyes;
    Ref<Node> pupils;
    /// Smiles, and gasps when the piece is in danger.
    Ref<SpriteRenderer> mouth;
    Sprite smile;
    Sprite gasp;
    /// Plays when a glide ends.
    Ref<ParticleEmitter> dust;

    /// Local units that the pupils move towards the piece in play; more gives a wider stare.
    float pupilReach = 0.025F;
    /// Of its size, while picked or gliding.
    float liftedScale = 1.14F;
    /// While picked, and while in danger; faster and wider looks more excited.
    Sway pickedSway{8, 8};
    Sway afraidSway{4, 44};

    void onEnable() override;
    void onLateFrame() override;

protected:
    /// How the piece feels in a frame.
    struct Mood {
        /// Held up to be moved.
        bool isPicked = false;
        /// About to be taken.
        bool isAfraid = false;
        /// The piece in play, which it watches; with none, it looks ahead.
        const Node* star = nullptr;
    };

    /// Reads the rules, and shows whatever only this game's pieces show. Nothing while there is no match to
    /// read, and then the piece stays as it is.
    virtual std::optional<Mood> feel() = 0;

private:
    void blink();
    void watch(const Node* star);
    void move(bool isPicked, bool isAfraid);

    RandomStream random_;
    Vec3 lastPosition_;
    bool wasGliding_ = false;
    float age_ = 0;
    float nextBlink_ = 0;
};

}  // namespace brenvale
