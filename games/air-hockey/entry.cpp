/*
 * Builds the game's card, with its title and rules in English and Italian.
 */
#include "games/air-hockey/entry.h"

#include "app/content/Palette.h"
#include "games/air-hockey/Content.h"

namespace brenvale::air_hockey {

// The 5 goals named in both texts repeat kWinningScore in tree.cpp, so the two must change
// together.
Gioco card() {
    return {.nome = StringaTradotta::Di("Air hockey", "Air hockey"),
            .descrizione = StringaTradotta::Di(
                "Drag your paddle and knock the puck into the far goal. The first to score 5 goals wins.",
                "Trascina il tuo piattino e spedisci il disco nella porta avversaria. Vince il primo che "
                "segna 5 gol."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::air_hockey
