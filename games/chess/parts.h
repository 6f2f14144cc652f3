#pragma once

#include "engine/scene/Node.h"

namespace brenvale::chess {

/// The board with its frame is 8.8 wide.
inline constexpr Vec2 kField{9, 16};

/// The template of a piece, which takes its kind and side when it is laid out.
void piece(Node& root);

/// The picnic round the board, about the origin of `root`. The blanket is the camera's background, seen
/// through a check pattern.
void picnic(Node& root);

}  // namespace brenvale::chess
