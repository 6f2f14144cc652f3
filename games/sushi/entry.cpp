/*
 * Describes the game for its card, with the name and rules in English and Italian.
 */
#include "games/sushi/entry.h"

#include "app/content/Palette.h"
#include "games/sushi/Content.h"

namespace brenvale::sushi {

Gioco card() {
    // The 30 points quoted in both languages repeat kWinningScore in tree.cpp, so a change there
    // must be made here too.
    return {
        .nome = StringaTradotta::Di("Sushi grab", "Caccia al sushi"),
        .descrizione = StringaTradotta::Di(
            "Tap your half to pinch a piece as the plate spins past your chopsticks: a rice ball is worth 3, "
            "an empty pinch costs 2. The first to 30 points wins.",
            "Tocca la tua metà per pizzicare un pezzo mentre il piatto gira sotto le tue bacchette: un "
            "onigiri vale 3, un pizzico a vuoto ne toglie 2. Vince il primo a 30 punti."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kWood};
}

}  // namespace brenvale::sushi
