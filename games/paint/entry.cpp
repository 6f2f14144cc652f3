/*
 * Describes the game as a Gioco record: its name and description in two languages, the header
 * picture and the background colour.
 */
#include "games/paint/entry.h"

#include "app/content/Palette.h"
#include "games/paint/Content.h"

namespace brenvale::paint {

Gioco card() {
    // Di takes the English text first and the Italian second.
    return {.nome = StringaTradotta::Di("Paint rollers", "Rulli e vernice"),
            .descrizione = StringaTradotta::Di(
                "Steer your roller with the stick and grab the power-ups. Cover the most floor before time "
                "runs out to win.",
                "Guida il rullo con la levetta e raccogli i potenziamenti. Vince chi ha dipinto più "
                "pavimento allo scadere del tempo."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kSun};
}

}  // namespace brenvale::paint
