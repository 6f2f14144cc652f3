/*
 * Turns a blade's contacts into results by the other node's tag: two blades both break, and a
 * target is reported to the controller as a hit.
 */
#include "games/swords/ColliderMeshSpada.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "games/swords/ControllerSpade.h"
#include "games/swords/Spada.h"
#include "games/swords/layout.h"

namespace brenvale::swords {

void ColliderMeshSpada::onTriggerBegin2D(const Contact2D& contact) {
    const Node& altro = contact.collider->node();
    if (altro.hasTag(kBladeTag)) {
        spada->Rompi();
        // When both blades report the same meeting, the second Rompi returns early.
        if (const Ref<ColliderMeshSpada> lama = altro.get<ColliderMeshSpada>()) lama->spada->Rompi();
    } else if (altro.hasTag(kTargetTag)) {
        spada->controllerSpade->BersaglioColpito(Inverso(spada->giocatore), altro);
    }
}

}  // namespace brenvale::swords
