#include "app/content/Palette.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/stage.h"
#include "games/fishing/CannaDaPesca.h"
#include "games/fishing/Medusa.h"
#include "games/fishing/entry.h"
#include "games/fishing/layout.h"
#include "games/fishing/parts.h"

namespace brenvale::fishing {
namespace {

/// Fish caught; more makes a longer match.
constexpr int kWinningScore = 15;
constexpr float kEdge = 9.3F;  // In world units from the middle: out of sight on the widest screen.
/// Fish in the water at once. Few enough that a hook left lying in the stream cannot gather a whole match.
constexpr int kMostFish = 7;

}  // namespace

void tree(Node& root) {
    ControllerFishing& match = *root.add<ControllerFishing>();
    match.punteggioPerVincere = kWinningScore;
    match.intervalloDifficoltaEasy = {0.25F, 0.55F};
    match.intervalloDifficoltaMedium = {0.6F, 0.85F};
    match.intervalloDifficoltaHard = {0.9F, 1};
    match.sogliaTimerPesceLimiti = {0.8F, 2};
    match.sogliaTimerMedusaLimiti = {3, 7};
    match.limitiCampo = Box(Vec3(-kHookLimits), Vec3(kHookLimits));
    match.spawnPesciSinistra = root.child("Left edge").at({-kEdge, 0});
    match.spawnPesciDestra = root.child("Right edge").at({kEdge, 0});

    camera2D(root, kField, Palette::kSea);
    scenery(root);
    match.cannaRossa = rod(root, match, Giocatore::ROSSO);
    match.cannaBlu = rod(root, match, Giocatore::BLU);
    match.poolPesci =
        poolOf(root, "Fish", [match = Ref(match)](Node& copy) { fish(copy, *match); }, kMostFish);
    match.poolPesci->canExpand = false;
    match.medusa = jellyfish(root, match.spawnPesciDestra);
}

}  // namespace brenvale::fishing
