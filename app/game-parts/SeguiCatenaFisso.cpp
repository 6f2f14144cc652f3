/*
 * Records the target's position in each physics step and moves the node to an older entry.
 */
#include "app/game-parts/SeguiCatenaFisso.h"

#include <iterator>

namespace brenvale {

void SeguiCatenaFisso::onPhysicsStep() {
    if (!attivo || !target) return;
    listaPosizioniPassate.push_front(target->position());
    if (std::ssize(listaPosizioniPassate) > posizioniPerFrame) listaPosizioniPassate.pop_back();
    // Index 30 needs 31 entries, so with a lag of 30 the node first moves on the 31st step.
    if (frameDiDistacco >= 0 && std::ssize(listaPosizioniPassate) > frameDiDistacco) {
        node().setPosition(listaPosizioniPassate[static_cast<std::size_t>(frameDiDistacco)]);
    }
}

}  // namespace brenvale
