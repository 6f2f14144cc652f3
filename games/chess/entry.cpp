/*
 * Describes chess as a Gioco record, with its name and rules in English and Italian, a header
 * picture and a background colour.
 */
#include "games/chess/entry.h"

#include "app/content/Palette.h"
#include "games/chess/Content.h"

namespace brenvale::chess {

Gioco card() {
    // Designated initialisers must follow the order in which Gioco declares its fields.
    return {.nome = StringaTradotta::Di("Chess", "Scacchi"),
            .descrizione = StringaTradotta::Di("Tap one of your pieces, then a green square. There is no "
                                               "checkmate: capture the other king to win.",
                                               "Tocca un tuo pezzo, poi una casella verde. Niente scacco "
                                               "matto: vince chi cattura il re avversario."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::chess
