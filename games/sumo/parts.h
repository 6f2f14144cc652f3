#pragma once

#include "games/sumo/ControllerSumo.h"

namespace brenvale::sumo {

/// The crowd round the ring, and the tassels over it.
void scenery(Node& root, ControllerSumo& match);

}  // namespace brenvale::sumo
