/*
 * Describes the game for the list it appears in: name and rules in English and Italian, header
 * picture and background colour.
 */
#include "games/chameleons/entry.h"

#include "app/content/Palette.h"
#include "games/chameleons/Content.h"

namespace brenvale::chameleons {

Gioco card() {
    // Designated initialisers must follow the order in which Gioco declares its fields; one that
    // is left out keeps its default.
    return {
        .nome = StringaTradotta::Di("Chameleons", "Camaleonti"),
        .descrizione = StringaTradotta::Di(
            "Tap the dragonfly to catch it with your tongue, or steer it with your thumb to dodge the other "
            "side's, and swap roles each turn. Every miss costs a life, and the last with lives wins.",
            "Tocca la libellula per prenderla con la lingua, o guidala col pollice per schivare quella "
            "dell'altro, e a ogni turno vi scambiate i ruoli. Ogni colpo a vuoto costa una vita, e vince "
            "chi resta con delle vite."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::chameleons
