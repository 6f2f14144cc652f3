/*
 * Describes the game in both languages, with its picture and background colour.
 */
#include "games/archery/entry.h"

#include "app/content/Palette.h"
#include "games/archery/Content.h"

namespace brenvale::archery {

// The 20 here is only text and sets no rule, so a change to the winning score has to be repeated
// in both descriptions.
Gioco card() {
    return {.nome = StringaTradotta::Di("Archery", "Tiro con l'arco"),
            .descrizione = StringaTradotta::Di(
                "Press on your half and pull back to draw your bow, then let go to shoot. Every target you "
                "pop is a point: the first to 20 wins.",
                "Premi sulla tua metà e tira indietro per tendere l'arco, poi lascia per scoccare. Ogni "
                "bersaglio che colpisci vale un punto: vince il primo che arriva a 20."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::archery
