/*
 * Describes the game for its card, with name and description in two languages, a header picture
 * and a background colour.
 */
#include "games/robot-arena/entry.h"

#include "app/content/Palette.h"
#include "games/robot-arena/Content.h"

namespace brenvale::robot_arena {

Gioco card() {
    // Di gets the English text first and the Italian second. Adjacent literals join into one
    // string, so the comma alone parts the languages. The named fields must stay in the order in
    // which Gioco declares them.
    return {
        .nome = StringaTradotta::Di("Robot arena", "Arena dei robot"),
        .descrizione = StringaTradotta::Di("Steer with the stick, dodge saws, lasers and cannons, and ram "
                                           "your rival into them. The last robot running wins.",
                                           "Guida con la levetta e spingi il rivale contro lame, laser e "
                                           "cannoni, senza farti colpire. Vince l'ultimo robot acceso."),
        .immagineHeader = art::card,
        .coloreSfondoGioco = Palette::kLeaf};
}

}  // namespace brenvale::robot_arena
