/*
 * Builds the menu card: the name and rules in English and Italian, with a picture and a background
 * colour.
 */
#include "games/pinball/entry.h"

#include "app/content/Palette.h"
#include "games/pinball/Content.h"

namespace brenvale::pinball {

Gioco card() {
    // Both texts spell out the 5 that kWinningScore sets in tree.cpp, so all three must change
    // together.
    return {.nome = StringaTradotta::Di("Pinball", "Flipper"),
            .descrizione = StringaTradotta::Di(
                "Press left or right on your side to swing a flipper. Get the ball past your rival 5 times "
                "to win.",
                "Premi a sinistra o a destra dal tuo lato per alzare un'aletta. Vince chi manda per primo 5 "
                "palline nella buca avversaria."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kSun};
}

}  // namespace brenvale::pinball
