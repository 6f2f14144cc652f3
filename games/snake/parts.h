#pragma once

#include "engine/scene/Node.h"
#include "games/snake/ControllerSnake.h"
#include "games/snake/Snake.h"

namespace brenvale::snake {

// The parts of the tree.

/// The garden round the lawn, and the hedge that the snakes slip under. In scenery.cpp.
void scenery(Node& root);
/// A snake with its stick, its body and its look, at the side's start. In snake.cpp.
Ref<Snake> snake(Node& root, const Ref<ControllerSnake>& match, Giocatore side);

}  // namespace brenvale::snake
