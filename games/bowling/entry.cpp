/*
 * Describes the game for a menu: its name, its rules in one text, a header picture and a
 * background colour. Both texts are given in English first and Italian second, so an edit must
 * change the two together.
 */
#include "games/bowling/entry.h"

#include "app/content/Palette.h"
#include "games/bowling/Content.h"

namespace brenvale::bowling {

Gioco card() {
    return {.nome = StringaTradotta::Di("Bowling", "Bowling"),
            .descrizione = StringaTradotta::Di("Push the ball over the line, then slide sideways to curve "
                                               "it. The best score after 5 rounds wins.",
                                               "Spingi la palla oltre la linea, poi scorri di lato per "
                                               "darle effetto. Vince chi ha più punti dopo 5 turni."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::bowling
