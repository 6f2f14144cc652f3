#pragma once

#include "engine/scene/Node.h"

namespace brenvale::racing {

/// A gate across the track, on a trigger. The cars count them in order.
class CheckpointMacchinina : public Component {
public:
    /// 0 is the finish line; the others are 1, 2, ... in driving order.
    int numeroCheckPoint = 0;
};

}  // namespace brenvale::racing
