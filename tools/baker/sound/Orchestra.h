#pragma once

#include <fluidsynth.h>

#include <memory>

#include "tools/baker/sound/Midi.h"
#include "tools/baker/sound/Signal.h"

namespace brenvale::baker {

/// Plays MIDI events on the instruments of the sound font. The font is opened on first use, and only the
/// instruments that are played are decoded, once each, since decoding is the slow part of a bake.
class Orchestra {
public:
    /// Dry stereo, until the last note has died away. It does not depend on what was played before.
    Channels play(const std::vector<MidiEvent>& events);

private:
    using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

    Synth openSynth();

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr,
                                                                                  delete_fluid_settings};
    /// Never plays: it holds on to decoded samples, which all synthesisers of a process share.
    Synth keeper_{nullptr, delete_fluid_synth};
};

}  // namespace brenvale::baker
