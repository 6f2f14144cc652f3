#pragma once

#include "engine/animation/ClipPlayer.h"
#include "games/dance/ControllerDiscoDance.h"

namespace brenvale::dance {

/// Keeps the speakers on the song's beat. The controller's timer drops the part of a frame by which each beat
/// is late, which over a song adds up to several beats, and to a different number at every frame rate. This
/// gives it back, going by the song's own position.
class Metronome : public Component {
public:
    /// `beat` is in seconds of the song at pitch 1.
    Metronome(ControllerDiscoDance& match, float beat) : match_(match), beat_(beat) {}

    /// Its default clip, a loop of whole beats, is kept in time too.
    Ref<ClipPlayer> crowd;

    void onLateFrame() override;

private:
    Ref<ControllerDiscoDance> match_;
    float beat_;
    int beatsSeen_ = 0;
};

}  // namespace brenvale::dance
