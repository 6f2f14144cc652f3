#pragma once

#include "games/basketball/Canestro.h"
#include "games/basketball/ControllerBasket.h"

namespace brenvale::basketball {

// The parts of the tree. The ball comes first, since the others refer to it.

void ball(Node& root, ControllerBasket& match);
Canestro& basket(Node& root, ControllerBasket& match, Giocatore side);
/// All that is only there to be looked at.
void scenery(Node& root, ControllerBasket& match);

}  // namespace brenvale::basketball
