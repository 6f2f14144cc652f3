#pragma once

#include "games/minigolf/ControllerMinigolf.h"

namespace brenvale::minigolf {

// The parts of the tree.

/// The garden round the course, and the wind that blows through it.
void scenery(Node& root, ControllerMinigolf& match);
/// The felt, the rails and the tracks' obstacles.
void course(Node& root, ControllerMinigolf& match);
/// The ball, the hole and the two tees.
void pieces(Node& root, ControllerMinigolf& match);
/// The touch areas, the pull line and the ring round the tee. They need the ball.
void aiming(Node& root, ControllerMinigolf& match);

}  // namespace brenvale::minigolf
