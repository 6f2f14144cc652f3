#pragma once

#include "games/pool/ControllerPool.h"

namespace brenvale::pool {

// The parts of the tree.

/// The floor, the furniture and the cat.
void scenery(Node& root, ControllerPool& match);
/// The cloth, the cushions, the pockets and the two trays.
void table(Node& root, ControllerPool& match);
/// The rack and the cue ball, set for red to break.
void balls(Node& root, ControllerPool& match);
/// The touch area, the cue and the lines. It needs the balls.
void aiming(Node& root, ControllerPool& match);

}  // namespace brenvale::pool
