/*
 * Assembles the keeper from separate pictures under one node and hands the match what it needs to
 * move him. The places he dives between hang from the root and stay put, while the arms and their
 * raised and lowered places hang from the keeper and travel with him.
 */
#include "VelmoFramework/Scripts/tween/CurvaAnimazione.h"
#include "app/content/Content.h"
#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/penalties/Content.h"
#include "games/penalties/layout.h"
#include "games/penalties/parts.h"

namespace brenvale::penalties {
namespace {

constexpr float kDiveSeconds = 0.42F;
/// Where a lowered arm hangs from the middle of the body, and how far a raised one is lifted.
constexpr Vec2 kArmDown{1.75F, -0.05F};
constexpr float kArmLift = 2.1F;
constexpr Vec2 kHead{0, 2.05F};
constexpr Vec2 kLegs{0, -1.75F};

// Makes one arm with its two resting places; side is 1 for +x and -1 for -x, which also flips the
// picture. With -1 the arm hangs at (-1.75, -0.05) and is raised to (-1.75, 2.05).
void arm(Node& keeper, ControllerRigori& match, float side) {
    const Ref<SpriteRenderer> arm =
        picture(keeper, art::keeperArm, Order::kPiece + 12, {kArmDown.x * side, kArmDown.y});
    arm->setFlipX(side < 0);
    const Ref<Node> down = marker(keeper, {kArmDown.x * side, kArmDown.y});
    const Ref<Node> up = marker(keeper, {kArmDown.x * side, kArmDown.y + kArmLift});
    if (side > 0) {
        match.braccioDx = arm->node();
        match.posizioneBraccioAbbassatoDX = down;
        match.posizioneBraccioAlzatoDX = up;
    } else {
        match.braccioSx = arm->node();
        match.posizioneBraccioAbbassatoSX = down;
        match.posizioneBraccioAlzatoSX = up;
    }
}

}  // namespace

Ref<SpriteRenderer> keeper(Node& root, ControllerRigori& match) {
    match.posizionePortiereCentro = marker(root, kKeeperHome);
    // The step is the side targets' own x, so a keeper at x = 5.3 stands in line with a shot at
    // the right target.
    match.posizionePortiereDestra = marker(root, kKeeperHome + Vec2{kKeeperStep, 0});
    match.posizionePortiereSinistra = marker(root, kKeeperHome - Vec2{kKeeperStep, 0});

    Node& keeper = root.child("Keeper").at(kKeeperHome);
    // Kinematic, so that the ball's touch cannot push him: only code moves him.
    keeper.add<Body2D>()->setKinematic();
    keeper.add<BoxCollider2D>(kKeeperBox);
    picture(keeper, shared::art::roundShadow, Order::kShadow, {0.4F, kLegs.y - 0.8F})
        ->node()
        .scaled({1.9F, 0.5F, 1});
    picture(keeper, art::keeperLegs, Order::kPiece + 8, kLegs);
    // Blue keeps first, since red takes the first shot.
    match.corpoPortiere = picture(keeper, art::keeperBody, Order::kPiece + 10)->setColor(Palette::kBlue);
    const Ref<SpriteRenderer> head = picture(keeper, art::keeperHead, Order::kPiece + 11, kHead);
    arm(keeper, match, 1);
    arm(keeper, match, -1);

    match.portiere = keeper;
    match.velocitaTuffo = kDiveSeconds;
    match.curvaAnimazioneTuffo = CurvaAnimazione::Logaritmica();
    match.suonoTuffo = sound::dive;
    return head;
}

}  // namespace brenvale::penalties
