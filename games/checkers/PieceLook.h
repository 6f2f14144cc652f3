#pragma once

#include "engine/math/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "games/checkers/PezzoDama.h"

namespace brenvale::checkers {

/// Brings a piece to life: it blinks, watches the piece in play, bobs while picked, lifts as it glides,
/// gasps and trembles when it is about to be jumped, throws stars when crowned and dust when taken. It only
/// reads the match.
class PieceLook : public Component {
public:
    /// The piece that it shows.
    Ref<PezzoDama> piece;
    /// Between the piece and its image, since the rules tween both of those.
    Ref<Node> body;
    /// Turned to face its own player.
    Ref<Node> face;
    Ref<Node> eyes;
    Ref<Node> pupils;
    Ref<SpriteRenderer> mouth;
    Sprite smile;
    Sprite gasp;
    Ref<ParticleEmitter> dust;
    Ref<ParticleEmitter> crowningStars;

    void onEnable() override;
    void onLateFrame() override;

private:
    void blink();
    void watch(const PezzoDama* star);
    void move(bool isPicked, bool isAfraid);
    bool isInDanger() const;

    RandomStream random_;
    Vec3 lastPosition_;
    bool wasGliding_ = false;
    bool wasKing_ = false;
    bool wasTaken_ = false;
    float age_ = 0;
    float nextBlink_ = 0;
};

}  // namespace brenvale::checkers
