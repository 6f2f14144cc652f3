/*
 * Watches the track index and switches the wind only when it changes; the opening track 0
 * therefore triggers nothing.
 */
#include "games/minigolf/WindLook.h"

namespace brenvale::minigolf {

void WindLook::onFrame() {
    if (match->pistaCorrente == track_) return;
    track_ = match->pistaCorrente;
    if (track_ % 2 == windyRemainder) {
        wind->MettiRotazioneCaso();
        wind->AccendiVento();
    } else {
        wind->SpegniVento();
    }
}

}  // namespace brenvale::minigolf
