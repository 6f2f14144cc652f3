/*
 * Describes the game for its card, with the rules in English and Italian.
 */
#include "games/sumo/entry.h"

#include "app/content/Palette.h"
#include "games/sumo/Content.h"

namespace brenvale::sumo {

// Both texts spell out the 3 bouts, so they must change together with vittorieNecessarie, which is
// 3 by default.
Gioco card() {
    return {.nome = StringaTradotta::Di("Sumo", "Sumo"),
            .descrizione = StringaTradotta::Di(
                "Tap your drum as fast as you can to shove the other wrestler back over their line. The "
                "first to win 3 bouts wins.",
                "Tocca il tuo tamburo più veloce che puoi per spingere l'altro lottatore oltre la sua linea. "
                "Vince chi conquista per primo 3 incontri."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kWood};
}

}  // namespace brenvale::sumo
