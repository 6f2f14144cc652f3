#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "games/penalties/ControllerRigori.h"

namespace brenvale::penalties {

/// The grass, its lines, the boards and the stand round the goal; it gives the stand. In scenery.cpp.
Ref<Node> scenery(Node& root);

/// The goal's frame and net, and the five targets; it gives the net. In goal.cpp.
Ref<Node> goal(Node& root, ControllerRigori& match);

/// The keeper, its three places and its arms; it gives the keeper's head. In keeper.cpp.
Ref<SpriteRenderer> keeper(Node& root, ControllerRigori& match);

/// The ball on its spot, with its shadow and trail. In ball.cpp.
void ball(Node& root, ControllerRigori& match);

/// The hints for fingers, and what a goal sets off. In show.cpp.
void show(Node& root, ControllerRigori& match, Ref<Node> stand, Ref<Node> net,
          Ref<SpriteRenderer> keeperHead);

}  // namespace brenvale::penalties
