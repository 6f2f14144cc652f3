/*
 * Fills in the card that presents the game, with its texts in English and Italian, its header
 * picture and its background colour.
 */
#include "games/beach-volley/entry.h"

#include "app/content/Palette.h"
#include "games/beach-volley/Content.h"

namespace brenvale::beach_volley {

// The 7 in both texts is typed by hand, so it has to change together with kWinningScore in
// tree.cpp.
Gioco card() {
    return {.nome = StringaTradotta::Di("Beach volleyball", "Beach volley"),
            .descrizione = StringaTradotta::Di("Lead your crab with your finger to bump the ball as it comes "
                                               "down, then move to bend your shot. A ball that lands is a "
                                               "point for the one who hit it: first to 7 wins.",
                                               "Guida il granchio col dito per colpire la palla quando "
                                               "scende, poi muoviti per curvare il tiro. Una palla che cade "
                                               "è un punto per chi l'ha colpita: vince chi arriva a 7."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kSun};
}

}  // namespace brenvale::beach_volley
