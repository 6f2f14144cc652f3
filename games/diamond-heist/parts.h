#pragma once

#include "engine/scene/Node.h"

namespace brenvale::diamond_heist {

class ControllerDiamante;

/// What is only there to be looked at: the gallery's floor, what stands about it, and the watchdogs that wake
/// at the alarm. In scenery.cpp.
void scenery(Node& root, ControllerDiamante& match);

}  // namespace brenvale::diamond_heist
