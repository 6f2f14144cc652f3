#pragma once

#include "games/spinning-tops/Beyblade.h"
#include "games/spinning-tops/ControllerBeyBlade.h"

namespace brenvale::spinning_tops {

/// The arena's floor and rim, and the trigger on the controller's node that tells when a top has left it.
/// In arena.cpp.
void arena(Node& root, ControllerBeyBlade& match);

/// A side's top and its stick. In top.cpp.
Ref<Beyblade> top(Node& root, ControllerBeyBlade& match, Giocatore side);

/// The floor and the toys that watch from it. In scenery.cpp.
void scenery(Node& root, ControllerBeyBlade& match);

}  // namespace brenvale::spinning_tops
