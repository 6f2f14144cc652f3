#pragma once

#include <string_view>
#include <vector>

namespace brenvale::baker {

struct MidiEvent {
    enum Kind { noteOff = 0x8, noteOn = 0x9, control = 0xB, program = 0xC, pressure = 0xD, bend = 0xE };
    static constexpr int kDrumChannel = 9;

    /// Seconds.
    double time = 0;
    int kind = noteOn;
    int channel = 0;
    int first = 0;
    int second = 0;
};

struct MidiSong {
    /// In order of time.
    std::vector<MidiEvent> events;
    /// Seconds up to the final bar line, rests included.
    double length = 0;
};

/// Reads a standard MIDI file as abc2midi writes it.
MidiSong parseMidi(std::string_view bytes);

}  // namespace brenvale::baker
