/*
 * Builds the card that presents the game, with its name and rules in English and Italian, its
 * picture and its background colour.
 */
#include "games/money-grab/entry.h"

#include "app/content/Palette.h"
#include "games/money-grab/Content.h"

namespace brenvale::money_grab {

Gioco card() {
    // The scores 1 and 3 are typed into both texts, so a change to kCoinPoints or kBanknotePoints
    // must be repeated here.
    return {
        .nome = StringaTradotta::Di("Money grab", "Arraffa soldi"),
        .descrizione = StringaTradotta::Di(
            "Drag the coins and banknotes into your safe with as many fingers as you like. A coin is worth "
            "1, a banknote 3, but a banknote pulled apart tears. The first to 25 wins.",
            "Trascina monete e banconote nella tua cassaforte con quante dita vuoi. Una moneta vale 1, una "
            "banconota 3, ma una banconota tirata da due parti si strappa. Vince il primo a 25."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::money_grab
