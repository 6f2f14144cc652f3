#pragma once

#include "engine/scene/Node.h"

namespace brenvale::money_grab {

/// What is only there to be looked at: the floor, and the table with its baize and wooden rim. In
/// scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::money_grab
