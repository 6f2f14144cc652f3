/*
 * Fills in the game's menu card, with its name and rules in English and Italian, its picture and
 * its colour.
 */
#include "games/fishing/entry.h"

#include "app/content/Palette.h"
#include "games/fishing/Content.h"

namespace brenvale::fishing {

Gioco card() {
    // The 15 is plain text in both languages, so a change of the winning score has to be made in
    // both strings as well.
    return {.nome = StringaTradotta::Di("Fishing", "Pesca"),
            .descrizione =
                StringaTradotta::Di("Flick to cast, then hold to lure the fish into your net, clear of the "
                                    "jellyfish. The first to catch 15 wins.",
                                    "Scorri di scatto per lanciare, poi tieni premuto per attirare i pesci "
                                    "nella rete, evitando la medusa. Vince il primo che ne pesca 15."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kSea};
}

}  // namespace brenvale::fishing
