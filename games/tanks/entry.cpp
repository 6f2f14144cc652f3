/*
 * Builds the card that presents the game, with its rules in English and in Italian. Both texts
 * state the controls and the price of a hit, so a change to those rules means rewording both.
 */
#include "games/tanks/entry.h"

#include "app/content/Palette.h"
#include "games/tanks/Content.h"

namespace brenvale::tanks {

Gioco card() {
    return {
        .nome = StringaTradotta::Di("Tanks", "Carri armati"),
        .descrizione = StringaTradotta::Di("Drive with the left stick, and hold the right one to aim and "
                                           "fire. Every hit costs a life: the last tank rolling wins.",
                                           "Guida con la levetta sinistra, mira e spara con la destra. Ogni "
                                           "colpo incassato costa una vita: vince chi resiste."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kSun};
}

}  // namespace brenvale::tanks
