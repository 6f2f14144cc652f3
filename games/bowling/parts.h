#pragma once

#include "games/bowling/ControllerBowling.h"

namespace brenvale::bowling {

// The parts of the tree. Each fills in its own fields of the controller.

/// What the ball and the pins run on and bounce off. It is not drawn.
void laneColliders(Node& root);
/// The hall as it is seen: the lanes, the back wall and what stands about.
void scenery(Node& root, const ControllerBowling& match);
void ball(Node& root, ControllerBowling& match);
/// After the ball, which the pins watch.
void pins(Node& root, ControllerBowling& match);
/// The scoreboard, the calls of a strike or a spare, and the arrows that invite a throw.
void show(Node& root, ControllerBowling& match, Node& camera);

}  // namespace brenvale::bowling
