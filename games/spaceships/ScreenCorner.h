#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brenvale::spaceships {

/// Keeps its node on a corner of what the main camera shows, on the field's plane, so that space ends where
/// the screen does whatever its shape.
class ScreenCorner : public Component {
public:
    /// The corner, from (0, 0) at the lower left to (1, 1) at the upper right.
    explicit ScreenCorner(Vec2 corner) : corner_(corner) {}

    void onFirstFrame() override { follow(); }
    void onLateFrame() override { follow(); }

private:
    void follow();

    Vec2 corner_;
};

}  // namespace brenvale::spaceships
