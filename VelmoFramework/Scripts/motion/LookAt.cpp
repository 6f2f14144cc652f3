/*
 * Turns a node so that one axis follows a direction, either the target's forward or the way to the
 * target, once or in every late frame. Without a target nothing turns.
 */
#include "VelmoFramework/Scripts/motion/LookAt.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace brenvale {

void LookAt::PrendiReferences() {
    if (!myTrans_) myTrans_ = node();
}

void LookAt::Look() {
    if (!target) return;
    // Must come before the direction is computed, which reads myTrans_.
    PrendiReferences();
    const Vec3 direzione = allineaAsseTarget ? target->forward() : VersoIlTarget();
    PuntaAsse(invertiAsse ? -direzione : direzione);
}

void LookAt::onFirstFrame() {
    if (guardaCamera) {
        const Ref<Camera> camera = Camera::main();
        // Replaces a target set by hand, even with null when there is no main camera.
        target = camera ? &camera->node() : nullptr;
    }
    if (soloOnStart) Look();
}

void LookAt::onLateFrame() {
    if (!soloOnStart) Look();
}

Vec3 LookAt::VersoIlTarget() const {
    const Vec3 direzione = target->position() - myTrans_->position();
    // With y set, a direction of (3, 4, 0) becomes (3, 0, 0).
    return {x ? 0 : direzione.x, y ? 0 : direzione.y, z ? 0 : direzione.z};
}

void LookAt::PuntaAsse(Vec3 direzione) const {
    switch (asseLocalUp) {
        case Asse::X: myTrans_->setRight(direzione); break;
        case Asse::Y: myTrans_->setUp(direzione); break;
        case Asse::Z: myTrans_->setForward(direzione); break;
    }
}

}  // namespace brenvale
