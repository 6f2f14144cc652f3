/*
 * Creates the component that shows the hints and the goal celebrations, and fills in its
 * references to nodes and pictures that the other builders made. It also adds what only the show
 * uses: the arrows, the confetti and the sway of the keeper's head.
 */
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/penalties/Content.h"
#include "games/penalties/PitchShow.h"
#include "games/penalties/layout.h"
#include "games/penalties/parts.h"

namespace brenvale::penalties {
namespace {

/// Above the spot, where a finger starts a shot.
constexpr Vec2 kShotHint{0, 3.2F};
/// Beside the keeper's feet, in the keeper's own space.
constexpr Vec2 kDiveHint{2.6F, -3.1F};

Ref<ParticleEmitter> confetti(Node& root, Giocatore scorer) {
    Node& mouth = root.child("Confetti").at({0, kGoalLine + 1});
    const Ref<ParticleEmitter> emitter =
        particles(mouth, Order::kAbove + 5, confettiOf(scorer, {0.9F, 1.5F}, {8, 22}, {0.3F, 0.55F}));
    return emitter;
}

}  // namespace

// Needs match.portiere, so keeper() must have run before this.
void show(Node& root, ControllerRigori& match, Ref<Node> stand, Ref<Node> net,
          Ref<SpriteRenderer> keeperHead) {
    const Ref<PitchShow> show = root.add<PitchShow>();
    show->match = match;
    show->net = net;
    show->stand = stand;
    swing(keeperHead->node(), 5, 0.45F);
    Node& shot = root.child("Shot hint").at(kSpot + kShotHint);
    show->shotHint = picture(shot, art::swipe, Order::kAbove + 2);
    // Index 0 is the arrow on the +x side and index 1 its mirror on the -x side. Both are children
    // of the keeper and so follow him when he moves.
    for (std::size_t i = 0; i < 2; ++i) {
        const float side = i == 0 ? 1.F : -1.F;
        show->diveHints.at(i) =
            picture(*match.portiere, art::diveArrow, Order::kAbove + 2, {kDiveHint.x * side, kDiveHint.y})
                ->setFlipX(side < 0);
    }
    // Red's emitter comes first and blue's second.
    show->confetti = {confetti(root, Giocatore::ROSSO), confetti(root, Giocatore::BLU)};
    show->keeperFace = keeperHead;
    show->calmFace = art::keeperHead;
    show->blinkFace = art::keeperHeadBlink;
    show->glumFace = art::keeperHeadGlum;
}

}  // namespace brenvale::penalties
