#pragma once

#include <array>

#include "engine/content/AudioClip.h"
#include "games/paint/ControllerPittura.h"

namespace brenvale::paint {

/// Repeats the match clock on a dial for each side, and makes the last seconds loom and tick.
class Timers : public Component {
public:
    /// The rules, whose clock it shows.
    Ref<ControllerPittura> match;
    /// The clock itself rests on red's dial, which therefore stays blank until it leaves.
    Ref<WorldText> redDial;
    Ref<WorldText> blueDial;
    AudioClip tick;
    AudioClip bell;

    void onLateFrame() override;

private:
    void loom(WorldText& clock) const;

    int shown_ = -1;
};

}  // namespace brenvale::paint
