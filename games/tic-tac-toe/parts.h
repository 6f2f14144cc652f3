#pragma once

#include "engine/scene/Node.h"

namespace brenvale::tic_tac_toe {

class ControllerTris;

// The parts of the tree.

/// The board, which the rules turn when they clear it, with the places of the marks and the winning lines.
void board(Node& root, ControllerTris& match);

/// The templates of the two marks, which the rules copy.
void marks(Node& root, ControllerTris& match);

/// What is only there to be looked at: the cloth that the turn's colour shows through, and a player at
/// each end. In scenery.cpp.
void scenery(Node& root, ControllerTris& match);

}  // namespace brenvale::tic_tac_toe
