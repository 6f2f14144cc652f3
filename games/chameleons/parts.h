#pragma once

#include "games/chameleons/ControllerCamaleonti.h"

namespace brenvale::chameleons {

// The parts of the tree.

/// The glade: grass, flowers, and the branch that the chameleon grips.
void scenery(Node& root);
/// The chameleon and the area that its player touches.
void chameleon(Node& root, ControllerCamaleonti& match, Ref<Node> camera);
void dragonfly(Node& root, ControllerCamaleonti& match);

}  // namespace brenvale::chameleons
