/*
 * Gives each allowed finger a spring on a small node of its own. A new touch that hits a dynamic
 * body ties the spring to it, and a routine then moves the node with the finger until it lifts, so
 * the body is pulled along rather than placed.
 */
#include "games/air-hockey/MultiDragRigidbody2DNuovo.h"

#include <iterator>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"

namespace brenvale::air_hockey {

void MultiDragRigidbody2DNuovo::onFirstFrame() {
    telecamera_ = Camera::main();
    for (int number = 1; number <= maxTouch; ++number) {
        Node& dragger = node().child("Dragger" + std::to_string(number));
        // Kinematic, so that the spring pulls the held body and not the dragger.
        dragger.add<Body2D>()->setKinematic();
        molle_.push_back(dragger.add<SpringJoint2D>());
    }
}

void MultiDragRigidbody2DNuovo::onFrame() {
    for (const Finger& dito : Input::fingers()) {
        // The finger's number is also the index of its spring, so the check keeps it inside the
        // list.
        if (dito.began() && dito.id < std::ssize(molle_)) Prendi(dito);
    }
}

void MultiDragRigidbody2DNuovo::Prendi(const Finger& dito) {
    const Hit2D hit =
        Physics2D::intersectRay(telecamera_->viewportRay(dito.viewport), lunghezzaRaycast, layerMask);
    if (!hit.body || hit.body->isKinematic()) return;
    const Node& held = hit.body->node();
    SpringJoint2D& molla = *molle_[dito.id];
    molla.node().setPosition(hit.point);
    molla.connect(hit.body, held.toLocal(centerOfMass ? hit.body->worldCenterOfMass() : hit.point).xy());
    startRoutine(Trascina(dito.id, hit.body, (held.position() - telecamera_->node().position()).length()));
}

Routine MultiDragRigidbody2DNuovo::Trascina(int dito, Ref<Body2D> corpo, float distanzaDallaTelecamera) {
    // Read before the drags for holding replace them below.
    const float dragDopo = forzaValoriDrag ? dragNormale : corpo->drag();
    const float angularDragDopo = forzaValoriDrag ? angularDragNormale : corpo->angularDrag();
    const Ref<SpringJoint2D> molla = molle_[dito];
    molla->setDistance(distance).setDampingRatio(dampingRatio).setFrequency(frequency);
    corpo->setDrag(linearDrag).setAngularDrag(angularDrag);

    // Looks the finger up again each frame, since it may be gone without having been seen to end.
    for (auto finger = Input::finger(dito); finger && !finger->ended(); finger = Input::finger(dito)) {
        // Keeps the distance from the camera measured at the touch, so the body is dragged at its
        // own depth.
        molla->node().setPosition(
            telecamera_->viewportRay(finger->viewport).pointAt(distanzaDallaTelecamera));
        co_await nextFrame();
    }
    // The body may have been destroyed while held; the spring is let go either way.
    if (corpo) corpo->setDrag(dragDopo).setAngularDrag(angularDragDopo);
    molla->disconnect();
}

}  // namespace brenvale::air_hockey
