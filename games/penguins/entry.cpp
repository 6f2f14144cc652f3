/*
 * Builds the game's card, with its name and description in English and Italian, its picture and
 * its background colour. The 20 fish are plain text here, so a change to the winning score must be
 * made in both languages.
 */
#include "games/penguins/entry.h"

#include "app/content/Palette.h"
#include "games/penguins/Content.h"

namespace brenvale::penguins {

Gioco card() {
    return {.nome = StringaTradotta::Di("Penguins", "Pinguini"),
            .descrizione = StringaTradotta::Di("Push the stick to waddle and let go to slide, but mind the "
                                               "hole. The first to eat 20 fish wins.",
                                               "Muovi la levetta per camminare e lasciala per scivolare, ma "
                                               "occhio al buco. Vince il primo che mangia 20 pesci."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kSea};
}

}  // namespace brenvale::penguins
