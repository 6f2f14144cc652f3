/*
 * Moves, scales and turns its node after a target late in each frame, either straight to the goal
 * or by part of the remaining gap.
 */
#include "VelmoFramework/Scripts/interface/CopiaAttributi.h"

namespace brenvale {

void CopiaAttributi::onLateFrame() {
    if (!target) return;
    if (posizione) {
        const Vec3 meta = target->position() + offsetPosizione;
        // At a speed of 5 and frames of 0.02 seconds, each covers 0.1 of the gap left.
        node().setPosition(lerpaPosizione ? lerp(node().position(), meta, Passo(velocitaLerpPosizione))
                                          : meta);
    }
    if (scala) {
        const Vec3 meta = target->localScale();
        node().setLocalScale(lerpaScala ? lerp(node().localScale(), meta, Passo(velocitaLerpScala)) : meta);
    }
    if (rotazione) {
        const Quat meta = target->rotation();
        node().setRotation(lerpaRotazione ? slerp(node().rotation(), meta, Passo(velocitaLerpRotazione))
                                          : meta);
    }
}

}  // namespace brenvale
