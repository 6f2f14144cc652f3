/*
 * Colours the listed sprites and lines for a side, which `Colora` stores so that a later flash
 * knows which colour to return to.
 */
#include "app/game-parts/PartiDaColorare.h"

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale {

void PartiDaColorare::onFirstFrame() {
    if (onStart) Colora(giocatore);
}

void PartiDaColorare::Colora(Giocatore lato) {
    giocatore = lato;
    for (const Ref<SpriteRenderer>& sprite : listaSprite) sprite->setColor(ColoreGiocatore());
    for (const Ref<LineRenderer>& line : listaLineRenderer) line->setColor(ColoreGiocatore());
}

void PartiDaColorare::Lampeggia(Color coloreLampeggio, float durataLampeggio) const {
    for (const Ref<SpriteRenderer>& sprite : listaSprite) {
        sprite->setColor(coloreLampeggio);
        // The tween starts from the flash colour just set and ends in the side's colour. Lines
        // take no part in it.
        VelmoTween::Colore(sprite, ColoreGiocatore(), durataLampeggio);
        VelmoTween::Punch(sprite->node());
    }
}

}  // namespace brenvale
