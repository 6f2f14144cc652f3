/*
 * Describes the game for its card: a name and rules in two languages, a header picture and a
 * background colour.
 */
#include "games/tic-tac-toe/entry.h"

#include "app/content/Palette.h"
#include "games/tic-tac-toe/Content.h"

namespace brenvale::tic_tac_toe {

// The English text comes first and the Italian second, so a change of rules needs both.
Gioco card() {
    return {.nome = StringaTradotta::Di("Tic-tac-toe", "Tris"),
            .descrizione = StringaTradotta::Di(
                "Take turns tapping an empty square: red plays X, blue plays O. Three in a row wins; a full "
                "board is cleared and play goes on.",
                "A turno toccate una casella vuota: il rosso gioca X, il blu O. Vince chi ne allinea tre; "
                "a griglia piena si ricomincia e si continua."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kSun};
}

}  // namespace brenvale::tic_tac_toe
