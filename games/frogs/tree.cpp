/*
 * Builds the frog match's scene around one shared ControllerRane. The rules are added and tuned
 * first, because the insects and both frogs are handed that component as they are made.
 */
#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "games/frogs/ControllerRane.h"
#include "games/frogs/entry.h"
#include "games/frogs/layout.h"
#include "games/frogs/parts.h"

namespace brenvale::frogs {
namespace {

/// Points that win; more makes a longer match.
constexpr int kWinningScore = 15;

}  // namespace

void tree(Node& root) {
    const Ref<ControllerRane> match = root.add<ControllerRane>();
    match->punteggioPerVincere = kWinningScore;
    match->sogliaSpawnMinima = 1.5F;
    match->sogliaSpawnMassima = 3.5F;
    match->valoreSogliaCPU = {.valoreEasy = 0.6F, .valoreMedium = 0.3F, .valoreHard = 0.1F};

    camera2D(root, kField, Palette::kSea);
    scenery(root);
    pads(root);
    insects(root, *match);
    const Ref<Rana> red = frog(root, match, Giocatore::ROSSO);
    match->ranaBlu = frog(root, match, Giocatore::BLU);
    controls(root, red);
    // Reads back the frog stored two lines above, so blue's frog must be made first. Red's
    // controls are not kept in the match.
    match->controlliGiocatoreCPU = controls(root, match->ranaBlu);
}

}  // namespace brenvale::frogs
