/*
 * Builds the game's card: its name and rules in English and Italian, its header picture and its
 * background colour.
 */
#include "games/diamond-heist/entry.h"

#include "app/content/Palette.h"
#include "games/diamond-heist/Content.h"

namespace brenvale::diamond_heist {

Gioco card() {
    // The 5 is plain text in both languages, so a change to the match's punteggioPerVincere does
    // not reach it.
    return {.nome = StringaTradotta::Di("Diamond heist", "Furto di gemme"),
            .descrizione = StringaTradotta::Di(
                "Tap your half the moment the glass case slides off, and your hand grabs the diamond first. "
                "Strike too soon and you hit the glass; the first to 5 diamonds wins.",
                "Tocca la tua metà appena la teca di vetro si sposta, e la tua mano arraffa il diamante per "
                "prima. Se colpisci troppo presto sbatti sul vetro; vince il primo a 5 diamanti."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kPlum};
}

}  // namespace brenvale::diamond_heist
