/*
 * Builds the game's menu card, pairing an English and an Italian text with a header picture and a
 * background colour.
 */
#include "games/traffic/entry.h"

#include "app/content/Palette.h"
#include "games/traffic/Content.h"

namespace brenvale::traffic {

Gioco card() {
    // Both texts promise three knocks, which depends on the viteMassime that handling() sets in
    // car.cpp, so a change there has to reach both languages.
    return {.nome = StringaTradotta::Di("Traffic", "Traffico"),
            .descrizione = StringaTradotta::Di(
                "Hold your thumb anywhere on your end and slide it to steer your car through the traffic. "
                "Three knocks blow a car up and the sea takes one that falls behind: the last car on the "
                "bridge wins.",
                "Tieni il pollice sulla tua parte dello schermo e fallo scorrere per guidare la tua auto nel "
                "traffico. Tre urti fanno saltare un'auto e il mare si prende quella che resta indietro: "
                "vince l'ultima rimasta sul ponte."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kSea};
}

}  // namespace brenvale::traffic
