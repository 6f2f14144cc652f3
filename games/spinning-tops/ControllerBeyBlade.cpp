/*
 * Tells blue's top at the start whether the computer steers it, and turns a collider's exit from
 * the arena into that side's fall.
 */
#include "games/spinning-tops/ControllerBeyBlade.h"

#include "app/content/Tags.h"
#include "engine/physics3d/Contact3D.h"
#include "games/spinning-tops/Beyblade.h"

namespace brenvale::spinning_tops {

void ControllerBeyBlade::Avvio() {
    ControllerLivello::Avvio();
    giocatoreNORD->CPU = GiocaCPU(Giocatore::BLU);
}

void ControllerBeyBlade::onTriggerEnd3D(const Contact3D& contact) {
    if (!contact.collider) return;
    const Node& other = contact.collider->node();
    // A collider with neither side's tag leaves without any effect.
    if (other.hasTag(Tags::kGiocatoreSud)) {
        giocatoreSUD->Muori();
    } else if (other.hasTag(Tags::kGiocatoreNord)) {
        giocatoreNORD->Muori();
    }
}

}  // namespace brenvale::spinning_tops
