#pragma once

#include "engine/scene/Node.h"

namespace brenvale::racing {

/// A point of the computer's route, on a trigger.
class WaypointMacchinina : public Component {
public:
    /// 0, 1, 2, ... in driving order.
    int numeroWaypoint = 0;
};

}  // namespace brenvale::racing
