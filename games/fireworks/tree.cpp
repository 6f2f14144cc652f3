/*
 * Builds the fireworks scene under one root and ties its parts to the match. The match comes first
 * because both wheels are given a reference to it; the wheels come before the walls, which are
 * built from them. Both wheels share one node for their rockets' effects.
 */
#include "app/content/Palette.h"
#include "app/content/kit/stage.h"
#include "games/fireworks/ControllerFireworks.h"
#include "games/fireworks/GirandolaRazzi.h"
#include "games/fireworks/entry.h"
#include "games/fireworks/layout.h"
#include "games/fireworks/parts.h"

namespace brenvale::fireworks {
namespace {

constexpr Color kNight = Color::hex(0x2B2F5C);

void tuning(ControllerFireworks& match) {
    match.viteIniziali = 12;
    match.sogliaPowerUp = 7;
    match.sogliaCambioVelocita = 5;
    match.velocitaCasualiGirandole = {300, 450, 600, -300, -450, -600};
    match.intervalloDifficoltaEasy = {0.1F, 0.4F};
    match.intervalloDifficoltaMedium = {0.55F, 0.8F};
    match.intervalloDifficoltaHard = {0.8F, 1};
}

}  // namespace

void tree(Node& root) {
    const Ref<ControllerFireworks> match = root.add<ControllerFireworks>();
    tuning(*match);

    camera2D(root, kField, kNight);
    scenery(root);
    const Ref<Node> rockets = root.child("Rockets");
    match->girandolaRossa = wheel(root, match, Giocatore::ROSSO, rockets);
    match->girandolaBlu = wheel(root, match, Giocatore::BLU, rockets);
    // Blue is the side that the computer can play, and this is the node to switch off then. It
    // exists only once blue's wheel is built.
    match->controlliGiocatoreCPU = match->girandolaBlu->touchable->node();
    wall(root, match->girandolaRossa);
    wall(root, match->girandolaBlu);
    frame(root);
    match->powerUp = powerUp(root);
}

}  // namespace brenvale::fireworks
