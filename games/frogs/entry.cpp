/*
 * Builds the game's card, with its name and description in English and Italian. The 15 in both
 * descriptions is plain text, so a change to the match's `punteggioPerVincere` has to be made here
 * by hand too.
 */
#include "games/frogs/entry.h"

#include "app/content/Palette.h"
#include "games/frogs/Content.h"

namespace brenvale::frogs {

Gioco card() {
    return {.nome = StringaTradotta::Di("Frogs", "Rane"),
            .descrizione = StringaTradotta::Di(
                "Your frog spins on its lily pad: tap to jump the way it faces, and catch flies on the way. "
                "Miss the pads and you fall in. The first to 15 points wins.",
                "La tua rana gira sulla sua ninfea: tocca per saltare dove guarda e acchiappa le mosche al "
                "volo. Se manchi le foglie cadi in acqua. Vince il primo a 15 punti."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::frogs
