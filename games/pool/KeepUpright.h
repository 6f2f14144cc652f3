#pragma once

#include "engine/scene/Node.h"

namespace brenvale::pool {

/// Undoes the half turn that the rack may be given on the first frame.
class KeepUpright : public Component {
public:
    void onFirstFrame() override { node().setRotation(Quat::identity()); }
};

}  // namespace brenvale::pool
