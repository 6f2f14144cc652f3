#pragma once

#include "games/tanks/Tank.h"

// The parts of the game's tree.
namespace brenvale::tanks {

/// The walled arena, its cover, and the camp round it.
void arena(Node& root);

/// A tank ready to drive, which has yet to be given its sticks, its shells and its enemy.
Ref<Tank> vehicle(Node& root, Giocatore side);

Ref<PoolSystem> shells(Node& root, Giocatore side);

}  // namespace brenvale::tanks
