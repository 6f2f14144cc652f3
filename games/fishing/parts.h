/*
 * Declares the functions that build the fishing scene onto given nodes; the tree calls them,
 * except angler, which rod calls.
 */
#pragma once

#include "games/fishing/ControllerFishing.h"

namespace brenvale::fishing {

// The parts of the tree.

void scenery(Node& root);
Ref<CannaDaPesca> rod(Node& root, ControllerFishing& match, Giocatore side);
void angler(Node& root, CannaDaPesca& rod);
void fish(Node& node, const ControllerFishing& match);
Ref<Medusa> jellyfish(Node& root, Ref<Node> rightEdge);

}  // namespace brenvale::fishing
