/*
 * Turns a body's locked axes into motion factors, and a contact's kind and phase into the
 * Component method that hears of it.
 */
#include "engine/physics3d/internal/Space3D.h"

namespace brenvale::physics {
namespace {

// A locked axis gives 0 and a free one 1, so a lock on y alone gives {1, 0, 1}.
Vec3 factorsOf(Axes locked) {
    return {locked.x ? 0.0f : 1.0f, locked.y ? 0.0f : 1.0f, locked.z ? 0.0f : 1.0f};
}

}  // namespace

Freedom Space3D::freedomOf(const Body3D& body) {
    return {factorsOf(body.lockedPosition()), factorsOf(body.lockedRotation())};
}

Space3D::Hook Space3D::hookFor(bool isTrigger, Phase phase) {
    switch (phase) {
        case Phase::Begin: return isTrigger ? &Component::onTriggerBegin3D : &Component::onCollisionBegin3D;
        case Phase::Stay: return isTrigger ? &Component::onTriggerStay3D : &Component::onCollisionStay3D;
        case Phase::End: break;
    }
    return isTrigger ? &Component::onTriggerEnd3D : &Component::onCollisionEnd3D;
}

}  // namespace brenvale::physics
