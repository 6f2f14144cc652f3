#pragma once

#include "games/robot-arena/ControllerRobotArena.h"

namespace brenvale::robot_arena {

// The parts of the tree.

/// The floor, the walls and the controller's markers.
void arena(Node& root, ControllerRobotArena& match);
void scenery(Node& root, ControllerRobotArena& match);
/// The controller's three pools.
void hazards(Node& root, ControllerRobotArena& match);
Ref<Robot> fighter(Node& root, ControllerRobotArena& match, Giocatore side);

}  // namespace brenvale::robot_arena
