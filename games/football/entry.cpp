/*
 * Builds football's Gioco value: a name and a description, each in English first and Italian
 * second, with a header picture and a background colour.
 */
#include "games/football/entry.h"

#include "app/content/Palette.h"
#include "games/football/Content.h"

namespace brenvale::football {

Gioco card() {
    // The named fields must stay in the order in which Gioco declares them. Neighbouring string
    // pieces join without a gap, so each needs its own space at the break.
    return {.nome = StringaTradotta::Di("Football", "Calcio"),
            .descrizione = StringaTradotta::Di("Your stick runs all three of your players at once, and any "
                                               "touch shoots at the other goal. Lead when the minute is up, "
                                               "or score the golden goal.",
                                               "La levetta muove insieme i tuoi tre giocatori, e ogni tocco "
                                               "tira verso l'altra porta. Sii in vantaggio allo scadere del "
                                               "minuto, o segna il golden goal."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::football
