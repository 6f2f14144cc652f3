#pragma once

#include <array>

#include "engine/math/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "games/chess/PezzoScacchi.h"

namespace brenvale::chess {

/// Brings a piece to life: it blinks, watches the play, dances when picked and trembles when it is about to
/// be taken. It only reads the match.
class PieceLook : public Component {
public:
    /// What a kind of piece wears over its tinted image.
    struct Costume {
        /// The picture over the piece's image, where its eyes sit on it, and whether it has a mouth.
        Sprite trim;
        Vec2 eyes;
        bool showsMouth = true;
    };

    /// The piece that it shows, and a costume for each kind.
    Ref<PezzoScacchi> piece;
    std::array<Costume, PezzoScacchi::kNumeroTipi> costumes;
    /// Between the piece and its image, since the rules tween both of those.
    Ref<Node> body;
    Ref<SpriteRenderer> trim;
    Ref<Node> face;
    Ref<SpriteRenderer> eyes;
    Ref<SpriteRenderer> pupils;
    Ref<SpriteRenderer> mouth;
    Sprite smile;
    Sprite gasp;
    /// Lights the square while the piece is picked.
    Ref<Node> spotlight;
    Ref<ParticleEmitter> dust;
    Ref<ParticleEmitter> promotionStars;

    void onEnable() override;
    void onLateFrame() override;

private:
    void dress();
    void blink();
    void watch();
    void move(bool isPicked, bool isAfraid);
    bool isInDanger() const;

    RandomStream random_;
    PezzoScacchi::TipoPezzo dressedAs_ = PezzoScacchi::TipoPezzo::Pedone;
    Vec3 lastPosition_;
    bool wasGliding_ = false;
    float age_ = 0;
    float nextBlink_ = 0;
};

}  // namespace brenvale::chess
