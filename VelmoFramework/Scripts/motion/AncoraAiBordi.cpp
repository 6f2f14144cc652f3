/*
 * Places a node at the edges of a camera's view by going to viewport coordinates, replacing those
 * of the pinned axes and going back, which keeps the depth.
 */
#include "VelmoFramework/Scripts/motion/AncoraAiBordi.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace brenvale {

void AncoraAiBordi::Posiziona() {
    if (!telecamera) return;
    // The last offset is taken off first: with offset y 1, an unpinned node at 3 goes to 4 and
    // stays there.
    Vec3 punto = telecamera->worldToViewport(node().position() - offsetApplicato_);
    if (left || right) punto.x = left ? 0 : 1;
    if (down || up) punto.y = down ? 0 : 1;
    node().setPosition(telecamera->viewportToWorld(punto) + offset);
    offsetApplicato_ = offset;
}

void AncoraAiBordi::onFirstFrame() {
    // Only a camera chosen by default is replaced; one that was assigned stays.
    if (telecamera == telecameraPredefinita_ && telecamera != Camera::main()) telecamera = nullptr;
    if (!telecamera) Prepara();
}

void AncoraAiBordi::onFrame() {
    if (onUpdate) Posiziona();
}

void AncoraAiBordi::Prepara() {
    if (!telecamera) telecamera = telecameraPredefinita_ = Camera::main();
    if (onStart) Posiziona();
}

}  // namespace brenvale
