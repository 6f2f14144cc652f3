#include "tools/baker/sound/Orchestra.h"

#include <array>

#include "tools/baker/BakeError.h"

namespace brenvale::baker {
namespace {

constexpr int kFontId = 1;
constexpr int kDrumBank = 128;
constexpr double kLongestTail = 4;
constexpr std::size_t kTailStep = 1024;

void renderUntil(fluid_synth_t* synth, std::size_t end, Channels& out) {
    const std::size_t start = out[0].size();
    if (end <= start) return;
    for (Signal& signal : out) signal.resize(end);
    fluid_synth_write_float(synth, static_cast<int>(end - start), &out[0][start], 0, 1, &out[1][start], 0, 1);
}

void renderTail(fluid_synth_t* synth, Channels& out) {
    const std::size_t limit = out[0].size() + framesIn(kLongestTail);
    do {
        renderUntil(synth, out[0].size() + kTailStep, out);
    } while (fluid_synth_get_active_voice_count(synth) > 0 && out[0].size() < limit);
    for (Signal& signal : out) fadeOut(signal, kTailStep);
}

/// Sends events to a synthesiser. An instrument is selected only when it is about to sound, because
/// selecting one decodes it, and a score leaves most channels on a piano that it never plays.
class Conductor {
public:
    Conductor(fluid_synth_t* synth, fluid_synth_t* keeper) : synth_(synth), keeper_(keeper) {}

    void send(const MidiEvent& event) {
        switch (event.kind) {
            case MidiEvent::noteOn: startNote(event); break;
            case MidiEvent::noteOff: fluid_synth_noteoff(synth_, event.channel, event.first); break;
            case MidiEvent::control: fluid_synth_cc(synth_, event.channel, event.first, event.second); break;
            case MidiEvent::program: programs_.at(event.channel) = event.first; break;
            case MidiEvent::bend:
                fluid_synth_pitch_bend(synth_, event.channel, event.second << 7 | event.first);
                break;
            default: break;
        }
    }

private:
    void startNote(const MidiEvent& event) {
        const int bank = event.channel == MidiEvent::kDrumChannel ? kDrumBank : 0;
        const int program = programs_.at(event.channel);
        if (fluid_synth_pin_preset(keeper_, kFontId, bank, program) != FLUID_OK)
            throw BakeError("the sound font has no instrument or drum kit " + std::to_string(program));
        fluid_synth_program_select(synth_, event.channel, kFontId, bank, program);
        fluid_synth_noteon(synth_, event.channel, event.first, event.second);
    }

    fluid_synth_t* synth_;
    fluid_synth_t* keeper_;
    std::array<int, 16> programs_{};
};

}  // namespace

Channels Orchestra::play(const std::vector<MidiEvent>& events) {
    if (!keeper_) keeper_ = openSynth();
    const Synth synth = openSynth();
    Conductor conductor(synth.get(), keeper_.get());
    Channels out(2);
    for (const MidiEvent& event : events) {
        renderUntil(synth.get(), framesIn(event.time), out);
        conductor.send(event);
    }
    renderTail(synth.get(), out);
    return out;
}

Orchestra::Synth Orchestra::openSynth() {
    if (!settings_) {
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings_.get(), unwanted, 0);
    }
    Synth synth(new_fluid_synth(settings_.get()), delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), BRENVALE_SOUND_FONT, /*reset_presets=*/0) != kFontId)
        throw BakeError("cannot load the sound font " BRENVALE_SOUND_FONT);
    return synth;
}

}  // namespace brenvale::baker
