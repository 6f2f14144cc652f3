/*
 * Builds the pirates scene under the root and wires its parts to a new controller. The controller
 * comes first because the cannons and the ships are handed it as they are made.
 */
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/pirates/Content.h"
#include "games/pirates/ControllerPirati.h"
#include "games/pirates/NavePirata.h"
#include "games/pirates/entry.h"
#include "games/pirates/layout.h"
#include "games/pirates/parts.h"

namespace brenvale::pirates {

void tree(Node& root) {
    kBallLayer.setName(kBallLayerName);
    kBallPastGateLayer.setName(kBallPastGateLayerName);
    const Ref<ControllerPirati> match = root.add<ControllerPirati>();
    match->suonoCannone = sound::cannon;
    match->suonoColpito = sound::hit;

    match->telecamera = camera2D(root, kField, Palette::kSea);
    scenery(root);
    channel(root);
    battery(root, match);
    match->naveRossa = ship(root, root.child("Red controls"), match, Giocatore::ROSSO);
    Node& blueControls = root.child("Blue controls");
    match->naveBlu = ship(root, blueControls, match, Giocatore::BLU);
    // Blue is the side the computer can play, so its ship and controls are registered a second
    // time; this has to wait until that ship exists.
    match->scriptCPU = match->naveBlu;
    match->controlliGiocatoreCPU = blueControls;
}

}  // namespace brenvale::pirates
