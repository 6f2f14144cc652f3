/*
 * Builds the card that presents this game: its name and rules in English and Italian, a header
 * picture and a background colour.
 */
#include "games/penalties/entry.h"

#include "app/content/Palette.h"
#include "games/penalties/Content.h"

namespace brenvale::penalties {

// Both texts spell out the 3 goals by hand, so a change to kWinningScore must be made here too.
Gioco card() {
    return {
        .nome = StringaTradotta::Di("Penalties", "Rigori"),
        .descrizione = StringaTradotta::Di(
            "Take turns: swipe towards the goal to shoot left, centre or right, and swipe sideways to "
            "dive when you keep. The first to score 3 goals wins.",
            "A turno: scorri verso la porta per tirare a sinistra, al centro o a destra, e scorri di lato "
            "per tuffarti quando sei in porta. Vince il primo che segna 3 gol."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::penalties
