#pragma once

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale::bombards {

class Bombarda;
class ControllerBombarda;

/// One side's castle, its battlements and its bombard, built for red and turned half round for blue. In
/// castle.cpp.
Ref<Bombarda> castle(Node& world, Ref<ControllerBombarda> match, Giocatore side);

/// The side's pools of soldiers, cannon balls and dust clouds. In troops.cpp.
Ref<PoolSystem> soldiers(Node& world, Giocatore side);
Ref<PoolSystem> balls(Node& world, Giocatore side);
Ref<PoolSystem> dustClouds(Node& world, Giocatore side);

/// The grass, the road the soldiers take and what stands about. In scenery.cpp.
void scenery(Node& world);

}  // namespace brenvale::bombards
