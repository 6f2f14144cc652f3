/*
 * Closes a target the moment an arrow touches it, telling the effects and then the pattern, and
 * stands it up again for a later lay-out.
 */
#include "games/archery/BersaglioArchery.h"

#include "app/game-parts/VFXManager.h"
#include "games/archery/SchemaArchery.h"

namespace brenvale::archery {
namespace {

constexpr float kDimensioneEsplosione = 0.2F;
constexpr int kOrdineEsplosione = 100;

}  // namespace

void BersaglioArchery::Colpito(Giocatore giocatore) {
    // Off first: the closing animation has yet to run, and an arrow crossing meanwhile must not
    // score again.
    myCollider->setEnabled(false);
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, node().position(),
                                                kDimensioneEsplosione, kOrdineEsplosione);
    eventoColpito.invoke(giocatore);
    schema->BersaglioColpito(*this, giocatore);
    transizione->Scompari();
}

void BersaglioArchery::Resetta() {
    transizione->Appari();
    myCollider->setEnabled(true);
}

}  // namespace brenvale::archery
