#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "app/content/Palette.h"
#include "app/content/kit/DropShadow.h"
#include "app/content/kit/stage.h"
#include "games/chess/Content.h"
#include "games/chess/PieceActor.h"
#include "games/chess/parts.h"

namespace brenvale::chess {
namespace {

constexpr int kImageOrder = PezzoScacchi::kOrdineARiposo;
/// The share of the rules' shadow offset that shows.
constexpr float kShadowReach = 0.5F;

void popsInAndOut(Node& image) {
    Transizione& pop = *image.add<Transizione>();
    pop.animazioneEntrata.SCALA = true;
    pop.animazioneEntrata.scala.parametri = {0, 0.35F, CurvaAnimazione::BackOut()};
    pop.animazioneUscita.SCALA = true;
    pop.animazioneUscita.scala.parametri = {0, 0.25F, CurvaAnimazione::BackIn()};
}

/// The rules push the shadow to the left. Its holder is a mirror, so it falls to the right like all others.
Ref<SpriteRenderer> shadow(Node& image) {
    Node& holder = image.child("Shadow").scaled({-kShadowReach, 1, 1});
    holder.add<DropShadow>(Vec3{0, -0.04F, 0});
    const Ref<SpriteRenderer> shadow =
        picture(holder, art::pawn, Order::kShadow, {PezzoScacchi::kScartoOmbra, 0});
    shadow->setColor(Palette::kInk.withAlpha(0.22F)).node().scaled({-1 / kShadowReach, 1, 1});
    return shadow;
}

void dress(PieceActor& actor, Node& image) {
    actor.costumes = {{{art::pawnTrim, {0, 0.13F}},
                       {art::rookTrim, {0, 0.0F}},
                       {art::knightTrim, {-0.03F, 0.16F}, false},
                       {art::bishopTrim, {0, 0.07F}},
                       {art::queenTrim, {0, 0.03F}},
                       {art::kingTrim, {0, 0.05F}, false}}};
    actor.trim = picture(image, art::pawnTrim, kImageOrder);
    actor.face = image.child("Face");
    actor.eyes = picture(*actor.face, art::eyes, kImageOrder);
    actor.pupils = picture(actor.eyes->node(), art::pupils, kImageOrder);
    actor.mouth = picture(*actor.face, art::smile, kImageOrder, {0, -0.11F});
    actor.smile = art::smile;
    actor.gasp = art::gasp;
}

void effects(PieceActor& actor, Node& root) {
    actor.spotlight = picture(root, art::spotlight, Order::kShadow - 1)->node().hidden();
    actor.dust = root.child("Dust").add<ParticleEmitter>(ParticleStyle{.burst = 10,
                                                                       .lifetime = {0.25F, 0.4F},
                                                                       .speed = {1.8F, 2.6F},
                                                                       .size = {0.16F, 0.26F},
                                                                       .drag = 3,
                                                                       .endScale = 0.3F});
    actor.promotionStars = root.child("Stars").add<ParticleEmitter>(ParticleStyle{.sprite = art::star,
                                                                                  .rate = 30,
                                                                                  .burst = 8,
                                                                                  .duration = 0.4F,
                                                                                  .size = {0.25F, 0.45F},
                                                                                  .spin = {-300, 300},
                                                                                  .drag = 2});
    actor.promotionStars->setOrder(kImageOrder - 1);
}

}  // namespace

void piece(Node& root) {
    const Ref<PezzoScacchi> piece = root.add<PezzoScacchi>();
    PieceActor& actor = *root.add<PieceActor>();
    actor.piece = piece;
    actor.body = root.child("Body");

    piece->spriteRenderer = picture(*actor.body, art::pawn, kImageOrder);
    Node& image = piece->spriteRenderer->node();
    popsInAndOut(image);
    piece->spriteRendererOmbra = shadow(image);
    dress(actor, image);
    effects(actor, root);
}

}  // namespace brenvale::chess
