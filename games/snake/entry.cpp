/*
 * Builds the card that presents the game, with its name and description in English and Italian, a
 * header picture and a background colour.
 */
#include "games/snake/entry.h"

#include "app/content/Palette.h"
#include "games/snake/Content.h"

namespace brenvale::snake {

// Both texts spell out the 5, so they must change together with kWinningScore in tree.cpp.
Gioco card() {
    return {
        .nome = StringaTradotta::Di("Snake", "Serpenti"),
        .descrizione = StringaTradotta::Di(
            "Slide your thumb to steer your snake, which never stops and keeps growing; the edges lead round "
            "to the other side. Make the other snake run into a body to score, and the first to 5 wins.",
            "Fai scorrere il pollice per guidare il tuo serpente, che non si ferma mai e continua a "
            "crescere; "
            "i bordi portano dall'altra parte. Fai sbattere l'altro serpente contro un corpo per segnare: "
            "vince il primo a 5."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::snake
