/*
 * Stands a pattern's targets up, takes them down, and passes each hit on to the controller, which
 * keeps the score and the count.
 */
#include "games/archery/SchemaArchery.h"

#include "games/archery/BersaglioArchery.h"
#include "games/archery/ControllerArchery.h"

namespace brenvale::archery {

void SchemaArchery::PrendiBersagli() {
    listaBersagli = node().getAllBelow<BersaglioArchery>(Search::IncludeInactive);
}

void SchemaArchery::Imposta() {
    // Clears whatever is still showing, so that targets appear only as ResettaSchema reaches them.
    DisattivaBersagli(/*animazione=*/false);
    node().setActive(true);
    startRoutine(ResettaSchema());
}

void SchemaArchery::DisattivaBersagli(bool animazione) const {
    for (const Ref<BersaglioArchery>& bersaglio : listaBersagli) {
        if (animazione) {
            bersaglio->transizione->Scompari();
        } else {
            bersaglio->node().setActive(false);
        }
    }
}

Ref<Node> SchemaArchery::PrendiBersaglioAttivo() const {
    for (const Ref<BersaglioArchery>& bersaglio : listaBersagli) {
        // Goes by the node, not the collider: a target that was just hit still counts until its
        // node turns inactive.
        if (bersaglio->node().isActive()) return bersaglio->node();
    }
    return {};
}

void SchemaArchery::BersaglioColpito(const BersaglioArchery& /*bersaglio*/, Giocatore giocatore) const {
    controllerLivello->BersaglioDistrutto(giocatore);
}

Routine SchemaArchery::ResettaSchema() {
    for (const Ref<BersaglioArchery>& bersaglio : listaBersagli) {
        bersaglio->Resetta();
        co_await nextFrame();
    }
}

}  // namespace brenvale::archery
