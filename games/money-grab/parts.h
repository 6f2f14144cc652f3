#pragma once

#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::money_grab {

class ControllerRubasoldi;

/// What is only there to be looked at: the floor, and the table with its baize and wooden rim. In
/// scenery.cpp.
void scenery(Node& root);

/// The side's raccoon beside its safe, which watches the money and answers to the points. In raccoons.cpp.
void raccoon(Node& root, Ref<ControllerRubasoldi> match, Giocatore side);

}  // namespace brenvale::money_grab
