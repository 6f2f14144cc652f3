/*
 * Sets the controller's rules and sounds, then has the plate and both diners tie their parts to
 * it.
 */
#include "app/content/Palette.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/sushi/BacchetteSushi.h"
#include "games/sushi/Content.h"
#include "games/sushi/ControllerSushi.h"
#include "games/sushi/entry.h"
#include "games/sushi/layout.h"
#include "games/sushi/parts.h"

namespace brenvale::sushi {
namespace {

constexpr int kWinningScore = 30;

}  // namespace

void tree(Node& root) {
    const Ref<ControllerSushi> match = root.add<ControllerSushi>();
    match->punteggioPerVincere = kWinningScore;
    match->velocitaRotazione = kSpin;
    // Seconds between the computer's blind pinches: at 2.5, Easy risks the empty-pinch penalty
    // four times as often as Hard at 10.
    match->sogliaErroreCPU = {.valoreEasy = 2.5F, .valoreMedium = 5, .valoreHard = 10};
    match->suoniErrore = anyOf(sound::miss);
    match->suoniPreso = anyOf(sound::pinched);
    match->suoniPresoOnigiri = {sound::riceBall};
    match->suoniChomp = anyOf(sound::chomp);

    match->telecamera = camera2D(root, kField, Palette::kWood)->node();
    scenery(root);
    plate(root, *match);
    diner(root, match, Giocatore::ROSSO);
    // Blue is the side the computer can play, so the controller keeps its chopsticks.
    match->giocatoreBlu = diner(root, match, Giocatore::BLU);
}

}  // namespace brenvale::sushi
