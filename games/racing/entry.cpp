/*
 * Fills in the game's card: name and rules in English and Italian, header picture and background
 * colour.
 */
#include "games/racing/entry.h"

#include "app/content/Palette.h"
#include "games/racing/Content.h"

namespace brenvale::racing {

// The 6 laps are written out in both texts, so they must change together with kLaps in tree.cpp.
Gioco card() {
    return {.nome = StringaTradotta::Di("Racing cars", "Macchinine"),
            .descrizione = StringaTradotta::Di(
                "Hold your thumb on your half and the car drives the way you point. Pass every gate in "
                "order: the first to drive 6 laps wins.",
                "Tieni il pollice sulla tua metà e la macchinina va dove punti. Passa ogni porta in ordine: "
                "vince chi completa per primo 6 giri."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::racing
