/*
 * Builds the descriptor that presents minigolf to players: name, rules, header picture and
 * background colour.
 */
#include "games/minigolf/entry.h"

#include "app/content/Palette.h"
#include "games/minigolf/Content.h"

namespace brenvale::minigolf {

Gioco card() {
    // The lead of two stated in both texts is punteggioPerVincere in tree.cpp; change them
    // together, in both languages.
    return {.nome = StringaTradotta::Di("Minigolf", "Minigolf"),
            .descrizione = StringaTradotta::Di(
                "Pull back from your ball and let go to putt, taking turns. Sink more balls than your rival: "
                "two ahead after a round, from the eighth putt on, wins.",
                "A turno, trascina all'indietro dalla pallina e rilascia per tirare. Vince chi, dall'ottavo "
                "tiro in poi, a fine giro ha imbucato due palline più dell'altro."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::minigolf
