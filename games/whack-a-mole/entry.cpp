/*
 * Describes the whack-a-mole game for its card, with the name and rules in two languages, a header
 * picture and a background colour.
 */
#include "games/whack-a-mole/entry.h"

#include "app/content/Palette.h"
#include "games/whack-a-mole/Content.h"

namespace brenvale::whack_a_mole {

Gioco card() {
    // The rules text must agree with BucaTalpa::Colpita, which gives the point to the bandana's
    // side.
    return {.nome = StringaTradotta::Di("Whack-a-mole", "Acchiappatalpe"),
            .descrizione = StringaTradotta::Di(
                "Tap the moles in your colour's bandana as they pop up, and leave the others alone: a hit "
                "scores for the bandana's side. The first to 20 points wins.",
                "Tocca le talpe con la bandana del tuo colore appena spuntano e lascia stare le altre: ogni "
                "colpo va alla squadra della bandana. Vince il primo a 20 punti."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::whack_a_mole
