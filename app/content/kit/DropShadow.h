#pragma once

#include "engine/scene/Node.h"

namespace brenvale {

/// Keeps its node at a fixed world offset from its parent, so that a shadow falls the same way however its
/// owner turns.
class DropShadow : public Component {
public:
    explicit DropShadow(Vec3 offset) : offset_(offset) {}

    void onEnable() override { onLateFrame(); }
    void onLateFrame() override { node().setPosition(node().parent()->position() + offset_); }

private:
    Vec3 offset_;
};

}  // namespace brenvale
