/*
 * Builds the node tree of one piece and wires its parts to the rules component and the look
 * component. The root holds the body, the body holds the image, and the shadow, trim and face hang
 * under the image, so they follow its turns and scaling. The spotlight, dust and stars hang
 * directly under the root, so the body's motion does not carry them. Everything starts as a pawn,
 * and the real kind comes when the piece is laid out.
 */
#include "app/content/Palette.h"
#include "app/content/kit/DropShadow.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/stage.h"
#include "games/chess/ChessmanLook.h"
#include "games/chess/Content.h"
#include "games/chess/parts.h"

namespace brenvale::chess {
namespace {

constexpr int kImageOrder = PezzoScacchi::kOrdineARiposo;
/// The share of the rules' shadow offset that shows.
constexpr float kShadowReach = 0.5F;
/// Local units that the pupils move towards the piece in play, and the size of a picked or gliding piece.
constexpr float kPupilReach = 0.022F;
constexpr float kLiftedScale = 1.15F;
/// A picked piece dances; one about to be taken trembles.
constexpr BoardPieceLook::Sway kDance{7, 9};
constexpr BoardPieceLook::Sway kTremble{3.5F, 42};

/// The rules push the shadow to the left. Its holder is a mirror, so it falls to the right like all others.
Ref<SpriteRenderer> shadow(Node& image) {
    // The picture's x of -0.1 times the holder's -0.5 puts the shadow at 0.05, to the right. The
    // rules can go on tweening the picture's local x without knowing about the mirror.
    Node& holder = image.child("Shadow").scaled({-kShadowReach, 1, 1});
    holder.add<DropShadow>(Vec3{0, -0.04F, 0});
    const Ref<SpriteRenderer> shadow =
        picture(holder, art::pawn, Order::kShadow, {PezzoScacchi::kScartoOmbra, 0});
    // The scale of -2 cancels the holder's -0.5, so the silhouette is neither mirrored nor
    // narrowed.
    shadow->setColor(Palette::kInk.withAlpha(0.22F)).node().scaled({-1 / kShadowReach, 1, 1});
    return shadow;
}

void dress(ChessmanLook& look, Node& image) {
    // The rows follow TipoPezzo, pawn to king, so a new kind needs its row at the same index. The
    // knight and the king go without a mouth.
    look.costumes = {{{art::pawnTrim, {0, 0.13F}},
                      {art::rookTrim, {0, 0.0F}},
                      {art::knightTrim, {-0.03F, 0.16F}, false},
                      {art::bishopTrim, {0, 0.07F}},
                      {art::queenTrim, {0, 0.03F}},
                      {art::kingTrim, {0, 0.05F}, false}}};
    look.trim = picture(image, art::pawnTrim, kImageOrder);
    look.face = image.child("Face");
    look.eyes = picture(*look.face, art::eyes, kImageOrder)->node();
    // The pupils are a child of the eyes, so scaling the eyes for a blink squeezes them as well.
    look.pupils = picture(*look.eyes, art::pupils, kImageOrder)->node();
    look.mouth = picture(*look.face, art::smile, kImageOrder, {0, -0.11F});
    look.smile = art::smile;
    look.gasp = art::gasp;
}

void effects(ChessmanLook& look, Node& root) {
    look.spotlight = picture(root, art::spotlight, Order::kShadow - 1)->node().hidden();
    look.dust = particles(root.child("Dust"), Order::kPiece,
                          {.burst = 10,
                           .lifetime = {0.25F, 0.4F},
                           .speed = {1.8F, 2.6F},
                           .size = {0.16F, 0.26F},
                           .drag = 3,
                           .endScale = 0.3F});
    // One order below the image, so the stars come out from behind the piece.
    look.promotionStars = particles(root.child("Stars"), kImageOrder - 1,
                                    {.sprite = art::star,
                                     .rate = 30,
                                     .burst = 8,
                                     .duration = 0.4F,
                                     .size = {0.25F, 0.45F},
                                     .spin = {-300, 300},
                                     .drag = 2});
}

}  // namespace

void piece(Node& root) {
    const Ref<PezzoScacchi> piece = root.add<PezzoScacchi>();
    ChessmanLook& look = *root.add<ChessmanLook>();
    look.pupilReach = kPupilReach;
    look.liftedScale = kLiftedScale;
    look.pickedSway = kDance;
    look.afraidSway = kTremble;
    look.piece = piece;
    look.body = root.child("Body");

    // The pawn picture is a placeholder that ImpostaTipo replaces, together with the shadow's.
    piece->spriteRenderer = picture(*look.body, art::pawn, kImageOrder);
    Node& image = piece->spriteRenderer->node();
    popping(image, {.secondsIn = 0.35F, .secondsOut = 0.25F, .springsIn = true, .springsOut = true});
    piece->spriteRendererOmbra = shadow(image);
    dress(look, image);
    effects(look, root);
}

}  // namespace brenvale::chess
