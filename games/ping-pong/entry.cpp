/*
 * Describes the game for its card, with a title and a description in two languages, a picture and
 * a background colour.
 */
#include "games/ping-pong/entry.h"

#include "app/content/Palette.h"
#include "games/ping-pong/Content.h"

namespace brenvale::ping_pong {

Gioco card() {
    // The 7 points are only text here, so a new winning score has to be written into both strings
    // as well.
    return {.nome = StringaTradotta::Di("Ping-pong", "Ping pong"),
            .descrizione = StringaTradotta::Di("Let the ball bounce, then swipe your paddle through it the "
                                               "way you want it to go. The first to 7 points wins.",
                                               "Lascia rimbalzare la pallina e colpiscila trascinando la "
                                               "racchetta dove vuoi mandarla. Vince chi arriva a 7 punti."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kWood};
}

}  // namespace brenvale::ping_pong
