#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Zooms the camera of its node so that a rectangle in the middle of the view is whole on any screen.
class FitView : public Component {
public:
    /// `field` is in world units. For a perspective camera it stands `distance` in front of it.
    explicit FitView(Vec2 field, float distance = 1) : field_(field), distance_(distance) {}

    void onEnable() override { fit(); }
    void onFrame() override;

private:
    void fit();

    Vec2 field_;
    float distance_;
    float fittedAspect_ = 0;
};

}  // namespace brenvale
