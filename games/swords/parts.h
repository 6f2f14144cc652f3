#pragma once

#include "app/match/ControllerLivello.h"
#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::swords {

class ControllerSpade;

/// What is only there to be looked at: the mats, the middle line, the rails at the ends, each side's rack
/// and the pupils who kneel by the mats and cheer their side's hits. In scenery.cpp.
void scenery(Node& root, ControllerLivello& match);

/// The targets at both ends, each tagged as one. In targets.cpp.
void targets(Node& root);

/// The side's stored sword, whose tree every sword of that side runs again. In sword.cpp.
Tree sword(Giocatore side, Ref<ControllerSpade> match);

}  // namespace brenvale::swords
