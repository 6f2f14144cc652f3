/*
 * Fills the game's card with its name and description in English and Italian, its header picture
 * and its background colour.
 */
#include "games/fireworks/entry.h"

#include "app/content/Palette.h"
#include "games/fireworks/Content.h"

namespace brenvale::fireworks {

Gioco card() {
    // The twelve hits are plain text, not computed from viteIniziali, so a change to the lives
    // must be carried into both strings.
    return {
        .nome = StringaTradotta::Di("Fireworks", "Fuochi d'artificio"),
        .descrizione = StringaTradotta::Di(
            "Tap as your spinning wheel's rocket points at the rival's wall. Fly through the star to send "
            "your "
            "dragon out: its head stops rockets. Twelve hits and the wall falls.",
            "Tocca quando il razzo della tua girandola punta al muro avversario. Passa dalla stella per far "
            "uscire il tuo drago: la sua testa ferma i razzi. Dodici colpi e il muro cade."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::fireworks
