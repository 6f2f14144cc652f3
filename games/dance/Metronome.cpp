/*
 * Compares the match's round with the last one handled, so the crowd is retimed once for each new
 * round, and only while the song plays.
 */
#include "games/dance/Metronome.h"

namespace brenvale::dance {

void Metronome::onLateFrame() {
    const AudioPlayer& song = *match_->musica;
    if (match_->round == beatsSeen_ || !song.isPlaying()) return;
    beatsSeen_ = match_->round;
    crowd->keepTime(song.time(), song.pitch());
}

}  // namespace brenvale::dance
