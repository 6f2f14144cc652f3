#pragma once

#include "engine/scene/Node.h"

namespace brenvale::sample_game {

/// What is only there to be looked at. In scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::sample_game
