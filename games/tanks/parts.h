#pragma once

#include "games/tanks/Tank.h"

namespace brenvale::tanks {

// The parts of the tree.

/// The walled arena and its cover.
void arena(Node& root);

/// A tank ready to drive, which has yet to be given its sticks, its shells and its enemy.
Ref<Tank> vehicle(Node& root, Giocatore side);

Ref<PoolSystem> shells(Node& root, Giocatore side);

/// The grass, and the camp behind each end.
void scenery(Node& root);

}  // namespace brenvale::tanks
