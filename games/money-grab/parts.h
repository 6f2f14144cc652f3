#pragma once

#include "engine/scene/Node.h"

namespace brenvale::money_grab {

/// What is only there to be looked at: the baize of the table and its rim. In scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::money_grab
