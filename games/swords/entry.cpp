/*
 * Describes the game to the app: its name and rules in English and Italian, its header picture and
 * its background colour.
 */
#include "games/swords/entry.h"

#include "app/content/Palette.h"
#include "games/swords/Content.h"

namespace brenvale::swords {

// The 15 points to win are plain text in both languages, to be kept equal to the score that ends
// the match.
Gioco card() {
    return {
        .nome = StringaTradotta::Di("Swords", "Spade"),
        .descrizione = StringaTradotta::Di(
            "Press your sword, drag it and flick it at a target behind your rival's: each hit is a point, "
            "and the first to 15 wins. Blades that touch break, so hold yours in the way of theirs.",
            "Premi la tua spada, trascinala e lanciala con un colpo di dito contro un bersaglio dietro "
            "quella dell'avversario: ogni centro vale un punto e vince il primo a 15. Le lame che si "
            "toccano si spezzano, quindi para la sua con la tua."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::swords
