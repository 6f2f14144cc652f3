/*
 * Passes a rocket's entry on in two calls, Esplodi for the blast and MuroColpito on the wall's own
 * wheel for the life.
 */
#include "games/fireworks/MuroFireworks.h"

#include "engine/physics2d/Contact2D.h"
#include "games/fireworks/GirandolaRazzi.h"
#include "games/fireworks/Razzo.h"

namespace brenvale::fireworks {

void MuroFireworks::onTriggerBegin2D(const Contact2D& contact) {
    const Ref<Razzo> razzo = contact.collider->node().get<Razzo>();
    if (!razzo) return;
    razzo->Esplodi();
    girandolaDiAppartenenza->MuroColpito();
}

}  // namespace brenvale::fireworks
