/*
 * Builds the game's card: its name and rules in English and Italian, its picture and its
 * background colour.
 */
#include "games/spaceships/entry.h"

#include "app/content/Palette.h"
#include "games/spaceships/Content.h"

namespace brenvale::spaceships {

// Both texts spell out 7 stars, so a change to the winning score must be repeated in each.
Gioco card() {
    return {.nome = StringaTradotta::Di("Spaceships", "Astronavi"),
            .descrizione = StringaTradotta::Di(
                "Hold your stick to fire the engine and fly off one edge to come back on the other. Catch 7 "
                "stars first, and keep clear of the asteroids and the black hole.",
                "Tieni premuta la levetta per accendere il motore: chi esce da un bordo rientra da quello "
                "opposto. Prendi per primo 7 stelle, lontano dagli asteroidi e dal buco nero."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::spaceships
