#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brenvale {

/// Zooms the camera of its node so that a rectangle in the middle of the view is whole on any screen.
class FitView : public Component {
public:
    /// `field` is in world units. For a perspective camera it stands `distance` in front of it.
    explicit FitView(Vec2 field, float distance = 1) : field_(field), distance_(distance) {}

    /// Times the fitted size at which the field is shown: above 1 it is larger and its edges go off the
    /// screen, below 1 it is smaller. Kept when the window changes shape.
    void setZoom(float zoom);
    float zoom() const { return zoom_; }

    void onEnable() override { fit(); }
    void onFrame() override;

private:
    void fit();

    Vec2 field_;
    float distance_;
    float zoom_ = 1;
    float fittedAspect_ = 0;
};

}  // namespace brenvale
