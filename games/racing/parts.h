#pragma once

#include "games/racing/ControllerMacchinine.h"

namespace brenvale::racing {

// The parts of the tree.

/// The ground round the track, and what stands on it. In scenery.cpp.
void scenery(Node& root, ControllerMacchinine& match);
/// The track: its picture, the road, the walls, the checkpoints and the computer's route. In course.cpp.
void course(Node& root);
/// A side's car on the grid. In car.cpp.
Ref<Macchinina> car(Node& root, ControllerMacchinine& match, Giocatore side);

}  // namespace brenvale::racing
