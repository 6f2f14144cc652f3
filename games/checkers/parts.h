#pragma once

#include "engine/scene/Node.h"

namespace brenvale::checkers {

// The parts of the tree.

/// The template of a piece, which takes its side when it is laid out. In piece.cpp.
void piece(Node& root);

/// The table round the board, about the origin of `root`. In scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::checkers
