/*
 * Describes the game for its card: name, instructions, picture and background colour, with the
 * texts in English and Italian. The instructions are plain text, so a change to the scoring needs
 * a change to both languages here.
 */
#include "games/dance/entry.h"

#include "app/content/Palette.h"
#include "games/dance/Content.h"

namespace brenvale::dance {

Gioco card() {
    return {.nome = StringaTradotta::Di("Dance duel", "Sfida di ballo"),
            .descrizione = StringaTradotta::Di("Tap a pad just as a note crosses it: a wrong tap costs a "
                                               "point. The higher score when the song ends wins.",
                                               "Tocca la pedana quando ci passa sopra una nota: se sbagli "
                                               "perdi un punto. Vince chi ha più punti a fine canzone."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::dance
