/*
 * Builds the card that presents the game: its name and rules in English and Italian, a header
 * picture and a background colour.
 */
#include "games/spinning-tops/entry.h"

#include "app/content/Palette.h"
#include "games/spinning-tops/Content.h"

namespace brenvale::spinning_tops {

Gioco card() {
    // The 8 is plain text in both languages, so it has to be changed by hand with the winning
    // score.
    return {.nome = StringaTradotta::Di("Spinning tops", "Trottole"),
            .descrizione = StringaTradotta::Di(
                "Slide your thumb to steer your top and ram the other one out of the arena. Each fall is a "
                "point, and the first to 8 wins.",
                "Fai scorrere il pollice per guidare la tua trottola e spingi l'altra fuori dall'arena. Ogni "
                "caduta vale un punto: vince il primo a 8."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::spinning_tops
