/*
 * Fills in the menu card, with its texts in English and Italian. The 5 baskets are written out in
 * both, so a change to the winning score has to be repeated here.
 */
#include "games/basketball/entry.h"

#include "app/content/Palette.h"
#include "games/basketball/Content.h"

namespace brenvale::basketball {

Gioco card() {
    return {.nome = StringaTradotta::Di("Basketball", "Basket"),
            .descrizione = StringaTradotta::Di(
                "Grab the ball in your half and flick it at the far hoop. The first to 5 baskets wins.",
                "Afferra la palla nella tua metà campo e lanciala nel canestro avversario. Vince chi fa per "
                "primo 5 canestri."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kSea};
}

}  // namespace brenvale::basketball
