#pragma once

#include <array>

#include "app/content/kit/BoardPieceLook.h"
#include "games/chess/PezzoScacchi.h"

namespace brenvale::chess {

/// A piece with a face, dressed for its kind: it dances when picked, trembles when it is about to be taken,
/// stands in a spotlight while picked and throws stars when promoted.
class ChessmanLook : public BoardPieceLook {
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
    Ref<SpriteRenderer> trim;
    /// Lights the square while the piece is picked.
    Ref<Node> spotlight;
    Ref<ParticleEmitter> promotionStars;

protected:
    std::optional<Mood> feel() override;

private:
    void dress();
    bool isInDanger() const;

    PezzoScacchi::TipoPezzo dressedAs_ = PezzoScacchi::TipoPezzo::Pedone;
};

}  // namespace brenvale::chess
