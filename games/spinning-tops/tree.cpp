#include "app/content/Palette.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "games/spinning-tops/Content.h"
#include "games/spinning-tops/entry.h"
#include "games/spinning-tops/layout.h"
#include "games/spinning-tops/parts.h"

namespace brenvale::spinning_tops {
namespace {

/// Falls; more makes a longer match.
constexpr int kWinningScore = 8;

}  // namespace

void tree(Node& root) {
    ControllerBeyBlade& match = *root.add<ControllerBeyBlade>();
    match.punteggioPerVincere = kWinningScore;
    match.suoniClang = anyOf(sound::clang);
    // The computer's chance in each physics step of accelerating at red. The game turns sharply about a
    // third: above it the computer keeps up a pressure that few can stand. Even the weakest bounces a top
    // that sits still out of the arena.
    match.intervalloDifficoltaEasy = {0.1F, 0.28F};
    match.intervalloDifficoltaMedium = {0.15F, 0.33F};
    match.intervalloDifficoltaHard = {0.2F, 0.36F};

    cameraOverhead(root, kField, Palette::kWood);
    arena(root, match);
    match.giocatoreSUD = top(root, match, Giocatore::ROSSO);
    match.giocatoreNORD = top(root, match, Giocatore::BLU);
    match.controlliGiocatoreCPU = match.giocatoreNORD->joystick->node();
    scenery(root, match);
}

}  // namespace brenvale::spinning_tops
