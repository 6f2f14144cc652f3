/*
 * Fills in the game's card: its name and its rules, the header picture and the background colour.
 */
#include "games/bombards/entry.h"

#include "app/content/Palette.h"
#include "games/bombards/Content.h"

namespace brenvale::bombards {

Gioco card() {
    // Each text is a pair, English first and Italian second, so a change to the rules has to be
    // made in both.
    return {
        .nome = StringaTradotta::Di("Bombards", "Bombarde"),
        .descrizione = StringaTradotta::Di(
            "Soldiers march on your castle. Hold to stop your swinging cannon and charge it, let go to "
            "fire: the longer you hold, the farther the ball flies. Lose every point and the castle falls.",
            "I soldati marciano sul tuo castello. Tieni premuto per fermare il cannone che oscilla e "
            "caricarlo, lascia per sparare: più tieni, più lontano vola la palla. Perdi tutti i punti e "
            "il castello cade."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::bombards
