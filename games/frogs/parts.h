#pragma once

#include <vector>

#include "games/frogs/ControllerRane.h"
#include "games/frogs/Rana.h"

namespace brenvale::frogs {

// The parts of the tree.

/// The water, the banks and what floats about. In scenery.cpp.
void scenery(Node& root);
/// The lily pads, in the order of `kPads`. In pond.cpp.
std::vector<Ref<Node>> pads(Node& root);
/// The insects' spawn points and pools. In pond.cpp.
void insects(Node& root, ControllerRane& match);
/// In frog.cpp.
Ref<Rana> frog(Node& root, Ref<ControllerRane> match, Giocatore side);
/// A tap anywhere in the side's half makes its frog jump.
Node& controls(Node& root, Ref<Rana> frog);
/// The body and its animations. In frogBody.cpp.
void dress(Rana& frog);

}  // namespace brenvale::frogs
