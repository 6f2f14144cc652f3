#pragma once

#include "app/content/kit/Crowd.h"
#include "games/dance/ControllerDiscoDance.h"

namespace brenvale::dance {

/// Keeps the crowd's bop on the song's beat, whatever the tempo, by setting it to the song's own position at
/// each beat.
class Metronome : public Component {
public:
    explicit Metronome(ControllerDiscoDance& match) : match_(match) {}

    /// It moves in step, on a cycle of whole beats.
    Ref<Crowd> crowd;

    void onLateFrame() override;

private:
    Ref<ControllerDiscoDance> match_;
    int beatsSeen_ = 0;
};

}  // namespace brenvale::dance
