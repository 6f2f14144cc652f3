/*
 * Describes the game's card: its texts in English and Italian, its header picture and its
 * background colour.
 */
#include "games/sample-game/entry.h"

#include "app/content/Palette.h"
#include "games/sample-game/Content.h"

namespace brenvale::sample_game {

// The 7 in both texts is typed by hand and has to match kWinningScore in tree.cpp.
Gioco card() {
    return {.nome = StringaTradotta::Di("Sample game", "Sample game"),
            .descrizione = StringaTradotta::Di(
                "Tap your half the moment the lamp lights, but not before. The first to 7 points wins.",
                "Tocca la tua metà appena si accende la lampada, ma non prima. Vince il primo a 7 punti."),
            .immagineHeader = art::card,
            .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::sample_game
