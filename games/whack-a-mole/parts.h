#pragma once

#include "engine/scene/Node.h"

namespace brenvale::whack_a_mole {

class ControllerWhackAMole;

/// The holes with their moles, handed to the rules in tap order. In holes.cpp.
void holes(Node& root, ControllerWhackAMole& match);

/// What is only there to be looked at: the meadow, and a crowd that cheers its side. In scenery.cpp.
void scenery(Node& root, ControllerWhackAMole& match);

}  // namespace brenvale::whack_a_mole
