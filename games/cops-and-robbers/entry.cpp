/*
 * Describes the game to the app as one Gioco value: its name and rules in English and Italian, a
 * header picture and a background colour.
 */
#include "games/cops-and-robbers/entry.h"

#include "app/content/Palette.h"
#include "games/cops-and-robbers/Content.h"

namespace brenvale::cops_and_robbers {

// Builds a new value on each call; both texts give the English first and the Italian second.
Gioco card() {
    return {
        .nome = StringaTradotta::Di("Cops & robbers", "Guardie e ladri"),
        .descrizione = StringaTradotta::Di(
            "Steer with your thumb. As the thief grab the money and hide from the torch in the shadows; as "
            "the guard light the thief up and catch them. Roles swap each round: more money wins.",
            "Guida col pollice. Da ladro raccogli i soldi e nasconditi dalla torcia nelle ombre; da guardia "
            "illumina il ladro e prendilo. I ruoli si scambiano a ogni turno: vince chi ha più soldi."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::cops_and_robbers
