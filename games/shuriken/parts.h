#pragma once

#include "engine/scene/Node.h"

namespace brenvale::shuriken {

class ControllerShuriken;

/// What is only there to be looked at: the ground and the middle line. In scenery.cpp.
void scenery(Node& root);

/// The side walls and the exits at both ends. In field.cpp.
void field(Node& root);

/// The rows' two model canes, their container and the marks that place the rows. In canes.cpp.
void canes(Node& root, ControllerShuriken& match);

/// The star, and the area whose drags push it sideways. In star.cpp.
void star(Node& root, ControllerShuriken& match);

}  // namespace brenvale::shuriken
