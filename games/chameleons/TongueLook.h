#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"

namespace brenvale::chameleons {

/// Draws the tongue's ink outline: a wider line under it, through the same points.
class TongueLook : public Component {
public:
    /// The tongue's own line, and the outline that follows it.
    Ref<LineRenderer> tongue;
    Ref<LineRenderer> outline;

    void onLateFrame() override {
        std::vector<Vec3> points(tongue->points().begin(), tongue->points().end());
        outline->setPoints(std::move(points));
    }
};

}  // namespace brenvale::chameleons
