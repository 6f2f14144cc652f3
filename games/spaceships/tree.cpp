#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "games/spaceships/entry.h"
#include "games/spaceships/layout.h"
#include "games/spaceships/parts.h"

namespace brenvale::spaceships {
namespace {

/// Stars that win; more makes a longer match.
constexpr int kWinningScore = 7;
constexpr Color kDeepSpace = Color::hex(0x1B1830);

}  // namespace

void tree(Node& root) {
    ControllerAstronavi& match = *root.add<ControllerAstronavi>();
    match.punteggioPerVincere = kWinningScore;
    // The computer's strength is its share of full thrust. Weaker than a fifth it crawls after the star and
    // cannot climb out of the black hole.
    match.intervalloDifficoltaEasy = {0.2F, 0.42F};
    match.sogliaBucoNero = 7;
    match.tempoRimaneBucoNero = 7;
    match.velocitaEntrata = 0.3F;
    match.velocitaUscita = 0.6F;

    camera2D(root, kField, kDeepSpace);
    scenery(root);
    bounds(root, match);
    blackHole(root, match);
    asteroids(root, match);
    star(root, match);
    match.astronaveRosso = ship(root, match, Giocatore::ROSSO);
    match.astronaveBlu = ship(root, match, Giocatore::BLU);
    match.controlliGiocatoreCPU = match.astronaveBlu->joystick->node();
}

}  // namespace brenvale::spaceships
