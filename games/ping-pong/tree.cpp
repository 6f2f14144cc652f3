#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "games/ping-pong/entry.h"
#include "games/ping-pong/layout.h"
#include "games/ping-pong/parts.h"

namespace brenvale::ping_pong {
namespace {

/// Points; more makes a longer match.
constexpr int kWinningScore = 7;
/// How far either way from the middle, in world units, the computer's paddle may go; more covers wider balls.
constexpr float kComputerReach = 9.5F;

}  // namespace

void tree(Node& root) {
    ControllerPingPong& match = *root.add<ControllerPingPong>();
    match.punteggioPerVincere = kWinningScore;
    // Below this the computer is late for most angled shots, and plays much as it does on Easy.
    match.intervalloDifficoltaMedium = {0.62F, 0.85F};
    match.vincoloSX = root.child("Left bound").at({-kComputerReach, 0});
    match.vincoloDX = root.child("Right bound").at({kComputerReach, 0});

    cameraOverhead(root, kField, Palette::kWood);
    table(root);
    Pallina& pallina = ball(root, match);
    match.racchettaRossa = pallina.racchettaSud = paddle(root, pallina, Giocatore::ROSSO);
    match.racchettaBlu = pallina.racchettaNord = paddle(root, pallina, Giocatore::BLU);
    scenery(root, pallina);
}

}  // namespace brenvale::ping_pong
