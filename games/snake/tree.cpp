/*
 * Assembles the match: the rules come first because both snakes are handed them as they are built,
 * then the camera, the scenery and the snakes.
 */
#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "games/snake/Content.h"
#include "games/snake/ControllerSnake.h"
#include "games/snake/entry.h"
#include "games/snake/layout.h"
#include "games/snake/parts.h"

namespace brenvale::snake {
namespace {

/// Crashes that win; more makes a longer match.
constexpr int kWinningScore = 5;

// The limits lie on the lawn's edges and the wrap depth comes on top, so a head wraps at 6.4 + 1 =
// 7.4 sideways.
void limits(ControllerSnake& match) {
    match.larghezzaTeletrasporto = kWrapDepth;
    match.limiteDestro = {kHalfLawn.x, 0};
    match.limiteSinistro = {-kHalfLawn.x, 0};
    match.limiteAlto = {0, kHalfLawn.y};
    match.limiteBasso = {0, -kHalfLawn.y};
}

}  // namespace

void tree(Node& root) {
    const Ref<ControllerSnake> match = root.add<ControllerSnake>();
    match->punteggioPerVincere = kWinningScore;
    match->suonoTempo = sound::tick;
    match->sogliaAzioneEasy = {0.4F, 0.9F};
    match->sogliaAzioneMedium = {0.3F, 0.6F};
    match->sogliaAzioneHard = {0.05F, 0.15F};
    limits(*match);

    camera2D(root, kField, Palette::kLeaf);
    scenery(root);
    match->serpenteRosso = snake(root, match, Giocatore::ROSSO);
    match->serpenteBlu = snake(root, match, Giocatore::BLU);
    // The stick is made inside snake(), so this has to follow blue's creation.
    match->controlliGiocatoreCPU = match->serpenteBlu->joystick->node();
}

}  // namespace brenvale::snake
