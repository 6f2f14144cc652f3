#pragma once

#include "engine/scene/Node.h"
#include "games/penalties/ControllerRigori.h"

namespace brenvale::penalties {

/// The grass, its lines, the boards and the stand round the goal. In scenery.cpp.
void scenery(Node& root);

/// The goal's frame and net, and the five targets. In goal.cpp.
void goal(Node& root, ControllerRigori& match);

/// The keeper, its three places and its arms. In keeper.cpp.
void keeper(Node& root, ControllerRigori& match);

/// The ball on its spot, with its shadow and trail. In ball.cpp.
void ball(Node& root, ControllerRigori& match);

}  // namespace brenvale::penalties
