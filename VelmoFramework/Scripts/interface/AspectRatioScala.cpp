/*
 * Keeps its node at a set distance beyond the camera's near plane, scaled to the view there. The
 * check runs late in each frame and rescales only when the aspect, the field of view or the
 * distance differs from the values last used.
 */
#include "VelmoFramework/Scripts/interface/AspectRatioScala.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace brenvale {

void AspectRatioScala::Scala() {
    const float distanza = telecamera->nearClip() + distanzaDaNearClipPlane;
    // Half the height of the view: at 90 degrees and distance 2 it is 2, out of 4 visible.
    const float altezza = distanza * std::tan(telecamera->fieldOfView() / 2 * kDegToRad);
    const float larghezza = altezza * telecamera->aspect();
    node().setLocalPosition({0, 0, distanza});
    node().setLocalScale(rapportoQuadrato ? Vec3::one() * std::max(larghezza, altezza)
                                          : Vec3{larghezza, altezza, altezza});
}

void AspectRatioScala::Aggiorna() {
    if (telecamera->aspect() == oldAspectRatio_ && telecamera->fieldOfView() == oldFov_ &&
        distanzaDaNearClipPlane == oldDistanzaDaNearClipPlane_) {
        return;
    }
    Scala();
    oldAspectRatio_ = telecamera->aspect();
    oldFov_ = telecamera->fieldOfView();
    oldDistanzaDaNearClipPlane_ = distanzaDaNearClipPlane;
}

void AspectRatioScala::onAttach() {
    telecamera = node().getAbove<Camera>();
    if (!telecamera) telecamera = Camera::main();
    if (!telecamera) Log::warning("Non trovo la telecamera!!!");
}

void AspectRatioScala::onLateFrame() {
    if (attivo) Aggiorna();
}

}  // namespace brenvale
