#pragma once

#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::swords {

class ControllerSpade;

/// What is only there to be looked at: the mats, the middle line, the rails at the ends and each side's
/// rack. In scenery.cpp.
void scenery(Node& root);

/// The targets at both ends, each tagged as one. In targets.cpp.
void targets(Node& root);

/// The side's stored sword, whose tree every sword of that side runs again. In sword.cpp.
Tree sword(Giocatore side, Ref<ControllerSpade> match);

}  // namespace brenvale::swords
