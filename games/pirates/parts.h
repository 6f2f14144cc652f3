#pragma once

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::pirates {

class ControllerPirati;
class NavePirata;

/// The side walls, and each side's goal zone and gate. In channel.cpp.
void channel(Node& root);

/// The island in the middle with its cannons, their smoke and the pool of balls, all handed to the rules.
/// In battery.cpp.
void battery(Node& root, const Ref<ControllerPirati>& match);

/// The side's ship with its shield, its crew and its touch area, which goes under `controls`. In ship.cpp.
Ref<NavePirata> ship(Node& root, Node& controls, const Ref<ControllerPirati>& match, Giocatore side);

/// The sea, the shores beyond the walls and what stands on them. In scenery.cpp.
void scenery(Node& root);

}  // namespace brenvale::pirates
