/*
 * Fills in the game's card: its name, its description in English and Italian, its header picture
 * and its background colour.
 */
#include "games/shuriken/entry.h"

#include "app/content/Palette.h"
#include "games/shuriken/Content.h"

namespace brenvale::shuriken {

// The text must keep matching the cutting rule, where the cane's owner pays even for a cut by
// their own throw.
Gioco card() {
    return {
        .nome = StringaTradotta::Di("Shuriken", "Shuriken"),
        .descrizione = StringaTradotta::Di(
            "Grab the star in your half and fling it at your rival's bamboo. Every cane it cuts costs its "
            "owner a point, even your own: the first left with none loses.",
            "Afferra la stella nella tua metà e lanciala contro i bambù dell'avversario. Ogni canna tagliata "
            "costa un punto a chi la possiede, anche le tue: perde chi resta senza."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::shuriken
