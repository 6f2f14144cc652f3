#pragma once

#include "games/pinball/ControllerPinball.h"

namespace brenvale::pinball {

// The parts of the tree.

/// The cabinet with its walls and lights. The flippers are hinged to the body that it returns.
Ref<Body2D> cabinet(Node& root, ControllerPinball& match);

/// The four flippers and their buttons.
void flippers(Node& root, ControllerPinball& match, Ref<Body2D> table);

/// The aliens, moons and slingshots that the ball bounces off.
void toys(Node& root);

/// The bumper, hidden.
Node& saucer(Node& root, Ref<Body2D> ball);

}  // namespace brenvale::pinball
