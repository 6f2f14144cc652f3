/*
 * Fits the camera's orthographic size to a sprite's world bounds, once at the start, every frame,
 * or when called.
 */
#include "VelmoFramework/Scripts/interface/AspectRatioFitter3D.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/scene/Node.h"

namespace brenvale {

void AspectRatioFitter3D::Regola() const {
    if (!IsSpriteRendererAssegnato() || !IsTelecameraAssegnata()) return;
    const Vec3 area = quadratoDaTenereNellaVista->bounds().size();
    // With an aspect of 2, an 8 by 3 sprite needs a height of max(3, 8 / 2) = 4, hence a size of
    // 2.
    const float altezza = std::max(area.y, area.x / Screen::aspect());
    if (altezza > 0) telecamera->setOrthographicSize(altezza / 2);
}

void AspectRatioFitter3D::onAttach() {
    quadratoDaTenereNellaVista = node().get<SpriteRenderer>();
    telecamera = node().get<Camera>();
    if (!telecamera) telecamera = Camera::main();
}

void AspectRatioFitter3D::onFirstFrame() {
    if (onStart) Regola();
}

void AspectRatioFitter3D::onFrame() {
    if (onUpdate) Regola();
}

}  // namespace brenvale
