/*
 * Describes the game for its card: name, instructions, header picture and background colour.
 */
#include "games/pool/entry.h"

#include "app/content/Palette.h"
#include "games/pool/Content.h"

namespace brenvale::pool {

Gioco card() {
    // Each pair gives English first, then Italian. The 7 in both texts must keep step with the
    // rack, which lays out seven balls a side.
    return {.nome = StringaTradotta::Di("Pool", "Biliardo"),
            .descrizione =
                StringaTradotta::Di("Drag back from the white ball and let go to shoot. Pot the 7 balls of "
                                    "your colour, and only then the black, to win.",
                                    "Trascina all'indietro dalla palla bianca e rilascia per tirare. Vince "
                                    "chi imbuca le 7 palle del suo colore e, per ultima, la nera."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::pool
