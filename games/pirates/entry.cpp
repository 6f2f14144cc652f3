/*
 * Describes the game for the app: its name, its instructions, its header picture and its
 * background colour.
 */
#include "games/pirates/entry.h"

#include "app/content/Palette.h"
#include "games/pirates/Content.h"

namespace brenvale::pirates {

// Each text is given in English, then Italian, so a change to the rules must be made in both. The
// named fields must keep the order in which `Gioco` declares them.
Gioco card() {
    return {
        .nome = StringaTradotta::Di("Pirate ships", "Navi pirata"),
        .descrizione = StringaTradotta::Di(
            "Slide your finger along your end to move the shield and send the cannonballs back. Each ball "
            "that hits your ship costs a life: the last ship afloat wins.",
            "Fai scorrere il dito nella tua metà per spostare lo scudo e rimandare indietro le palle di "
            "cannone. Ogni palla che colpisce la tua nave costa una vita: vince l'ultima nave a galla."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kSea};
}

}  // namespace brenvale::pirates
