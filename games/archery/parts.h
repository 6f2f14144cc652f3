#pragma once

#include "games/archery/ArcoArchery.h"

namespace brenvale::archery {

// The parts of the tree.

/// One side's bow, quiver, arrows and touch area.
Ref<ArcoArchery> bow(Node& root, ControllerArchery& match, Giocatore side);

/// Every pattern of targets, under the controller's containerSchemi.
void patterns(Node& root, ControllerArchery& match);

/// What stands beyond the targets, for the computer's ray to find when it would miss them all.
void backstops(Node& root);

/// The grass, the shooting lines and what stands about.
void scenery(Node& root);

}  // namespace brenvale::archery
