#pragma once

#include "engine/scene/Node.h"

namespace brenvale::sample_game {

class ControllerSampleGame;

/// What is only there to be looked at: the ground, and a crowd that cheers its side. In scenery.cpp.
void scenery(Node& root, ControllerSampleGame& match);

}  // namespace brenvale::sample_game
