/*
 * Picks the 3D body under the mouse on a press and steers it by velocity at each physics step
 * until the button is released.
 */
#include "games/air-hockey/NewDragRigidbody.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"

namespace brenvale::air_hockey {

void NewDragRigidbody::onFrame() {
    if (!telecamera_) return;
    if (Input::mouseWentDown()) Prendi();
    if (Input::mouseWentUp()) corpo_ = nullptr;
}

void NewDragRigidbody::Prendi() {
    const Hit3D hit = Physics3D::raycast(telecamera_->viewportRay(Input::mouseViewport()));
    corpo_ = hit ? hit.collider->node().get<Body3D>() : nullptr;
    if (!corpo_) return;
    // Set before PuntoDelMouse is called, which uses this depth.
    distanza_ = hit.distance;
    mouseIniziale_ = PuntoDelMouse();
    corpoIniziale_ = corpo_->position();
}

void NewDragRigidbody::onPhysicsStep() {
    if (!corpo_) return;
    // Adds the mouse's movement since the press, so the body does not jump to the pointer.
    const Vec3 meta = corpoIniziale_ + PuntoDelMouse() - mouseIniziale_;
    // With a force of 500 and a step of 0.02, half a unit of distance gives a speed of 5.
    corpo_->setVelocity((meta - corpo_->position()) * forceAmount * Time::delta());
}

Vec3 NewDragRigidbody::PuntoDelMouse() const {
    return telecamera_->viewportToWorld({Input::mouseViewport(), distanza_});
}

}  // namespace brenvale::air_hockey
