#pragma once

#include "games/spaceships/Astronave.h"
#include "games/spaceships/ControllerAstronavi.h"

namespace brenvale::spaceships {

// The parts of the tree.

/// Deep space to every edge, with planets and twinkling stars. In scenery.cpp.
void scenery(Node& root);
/// The corners of space and of the star's area. In hazards.cpp, as are the next three.
void bounds(Node& root, ControllerAstronavi& match);
void star(Node& root, ControllerAstronavi& match);
void blackHole(Node& root, ControllerAstronavi& match);
void asteroids(Node& root, ControllerAstronavi& match);
/// A side's ship and its stick. In ship.cpp.
Ref<Astronave> ship(Node& root, ControllerAstronavi& match, Giocatore side);

}  // namespace brenvale::spaceships
