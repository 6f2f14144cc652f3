/*
 * Describes the game for its card: name and rules in English and Italian, header picture and
 * background colour.
 */
#include "games/dung-beetles/entry.h"

#include "app/content/Palette.h"
#include "games/dung-beetles/Content.h"

namespace brenvale::dung_beetles {

Gioco card() {
    // The winning score of 3 is written out in both texts, so it has to change together with
    // kWinningScore in tree.cpp.
    return {
        .nome = StringaTradotta::Di("Dung beetles", "Scarabei"),
        .descrizione = StringaTradotta::Di(
            "Steer your beetle with the stick and roll the dung ball over the line at your end. The further "
            "it rolls, the bigger and heavier it gets. The first to 3 balls wins.",
            "Guida il tuo scarabeo con la levetta e spingi la palla di sterco oltre la linea dalla tua "
            "parte. "
            "Più rotola, più diventa grande e pesante. Vince il primo a 3 palle."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::dung_beetles
