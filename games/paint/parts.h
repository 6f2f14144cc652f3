#pragma once

#include "games/paint/ControllerPittura.h"
#include "games/paint/RulloPittura.h"

namespace brenvale::paint {

// The parts of the tree.

void scenery(Node& root);
void timers(Node& root, ControllerPittura& match);
Ref<RulloPittura> roller(Node& root, ControllerPittura& match, Giocatore side);
/// The roller's pictures and the mouse that pushes it, on a node whose y axis is the heading.
void dress(RulloPittura& roller, Node& figure);

}  // namespace brenvale::paint
