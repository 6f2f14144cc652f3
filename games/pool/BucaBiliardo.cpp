/*
 * Passes a tagged ball that enters fast enough to the controller, then raises its own event.
 */
#include "games/pool/BucaBiliardo.h"

#include "engine/physics2d/Contact2D.h"

namespace brenvale::pool {

void BucaBiliardo::onTriggerBegin2D(const Contact2D& contact) {
    Node& ball = contact.collider->node();
    const Ref<TagPallaBiliardo> tag = ball.get<TagPallaBiliardo>();
    // Speed counts at entry only, and one exactly at the limit stays out.
    if (!tag || contact.body->speed() <= controllerPool->velocitaMassimaPerEntrareInBuca) return;
    controllerPool->PallaInBuca(tag->tipoPalla, ball, node());
    eventoOnBuca.invoke();
}

}  // namespace brenvale::pool
