/*
 * Names the 3D simulation and keeps its template from being instantiated in every includer.
 */
#pragma once

#include "engine/physics/internal/Queries.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/physics3d/internal/Solver3D.h"

namespace brenvale::physics {

extern template class Simulation<Space3D>;
using Simulation3D = Simulation<Space3D>;

}  // namespace brenvale::physics
