#pragma once

#include "engine/scene/Node.h"

namespace brenvale::chess {

// The parts of the tree.

/// The template of a piece, which takes its kind and side when it is laid out.
void piece(Node& root);

/// The picnic round the board, about the origin of `root`. The blanket is the camera's background, seen
/// through a check pattern.
void scenery(Node& root);

}  // namespace brenvale::chess
