/*
 * Fills in the record that presents the game: its name and rules in English and Italian, its
 * picture and its background colour. Both texts state the same rules, so change them together.
 */
#include "games/checkers/entry.h"

#include "app/content/Palette.h"
#include "games/checkers/Content.h"

namespace brenvale::checkers {

Gioco card() {
    return {
        .nome = StringaTradotta::Di("Checkers", "Dama"),
        .descrizione = StringaTradotta::Di(
            "Tap one of your pieces, then a green square; a jump is a must. Take every piece of the other "
            "side, or leave it no move, to win.",
            "Tocca una tua pedina, poi una casella verde; mangiare è obbligatorio. Vince chi mangia tutte "
            "le pedine avversarie o le lascia senza mosse."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kSun};
}

}  // namespace brenvale::checkers
