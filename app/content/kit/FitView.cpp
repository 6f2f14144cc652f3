#include "app/content/kit/FitView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace brenvale {

void FitView::onFrame() {
    // Only when the window changes shape, so that a game is free to zoom.
    if (Screen::aspect() != fittedAspect_) fit();
}

void FitView::setZoom(float zoom) {
    zoom_ = zoom;
    if (isEnabled()) fit();
}

void FitView::fit() {
    fittedAspect_ = Screen::aspect();
    const float halfHeight = std::max(field_.y, field_.x / fittedAspect_) / 2 / zoom_;
    Camera& camera = *node().get<Camera>();
    if (camera.isOrthographic()) {
        camera.setOrthographicSize(halfHeight);
    } else {
        camera.setFieldOfView(2 * std::atan(halfHeight / distance_) * kRadToDeg);
    }
}

}  // namespace brenvale
