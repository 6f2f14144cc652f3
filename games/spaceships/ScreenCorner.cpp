/*
 * Places the node from the main camera's view, at z 0; with no main camera it stays put.
 */
#include "games/spaceships/ScreenCorner.h"

#include "app/content/kit/stage.h"
#include "engine/render/Camera.h"

namespace brenvale::spaceships {

void ScreenCorner::follow() {
    if (const Ref<Camera> camera = Camera::main())
        node().setPosition(camera->viewportToWorld({corner_.x, corner_.y, kCamera2DDistance}).withZ(0));
}

}  // namespace brenvale::spaceships
