/*
 * Tracks which finger holds which 3D body. A press casts a ray from the main camera and records
 * the body it meets; a release drops that finger's records. Without a main camera on the first
 * frame, presses are ignored.
 */
#include "app/game-parts/DragRigidbody.h"

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"

namespace brenvale {

void DragRigidbody::onFirstFrame() {
    telecamera = Camera::main();
    if (!telecamera) Log::warning("Drag rigidbody: non trovo nessuna telecamera");
}

void DragRigidbody::OnPress(const Tocco& tocco) {
    if (!telecamera || numeroOggettiPresi > tocchiMassimi) return;
    const Hit3D hit =
        Physics3D::raycast(telecamera->viewportRay(tocco.posizioneScreen), distanzaRaggio, layerMask);
    // The body must sit on the same node as the collider that was hit; otherwise the press leaves
    // no record.
    const Ref<Body3D> body = hit ? hit.collider->node().get<Body3D>() : nullptr;
    if (!body) return;
    const Vec3 underFinger = telecamera->viewportToWorld(tocco.posizioneScreen.withZ(hit.distance));
    listaOggettiPresi.push_back({tocco, body, hit.distance, underFinger, body->node().position()});
    ++numeroOggettiPresi;
}

void DragRigidbody::OnRelease(const Tocco& tocco) {
    // A finger that held nothing must not free the place of one that does.
    std::erase_if(listaOggettiPresi,
                  [&](const OggettoPreso& preso) { return preso.toccoAssociato == tocco; });
    // Taken from the list rather than counted down, so a release that removes nothing leaves the
    // count right.
    numeroOggettiPresi = static_cast<int>(listaOggettiPresi.size());
}

}  // namespace brenvale
