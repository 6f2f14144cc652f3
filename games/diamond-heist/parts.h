#pragma once

#include "engine/scene/Node.h"

namespace brenvale::diamond_heist {

/// What is only there to be looked at: the gallery's floor and what stands about it. In scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::diamond_heist
