/*
 * Names the 2D simulation and declares its template as instantiated elsewhere, which spares
 * including files the work.
 */
#pragma once

#include "engine/physics/internal/Queries.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/physics2d/internal/Solver2D.h"

namespace brenvale::physics {

extern template class Simulation<Space2D>;
using Simulation2D = Simulation<Space2D>;

}  // namespace brenvale::physics
