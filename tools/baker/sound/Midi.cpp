#include "tools/baker/sound/Midi.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "tools/baker/BakeError.h"

namespace brenvale::baker {
namespace {

constexpr int kMetaStatus = 0xFF;
constexpr int kSystemStatus = 0xF0;
constexpr int kTempoMeta = 0x51;
constexpr int kMoreFlag = 0x80;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return bytes_.empty(); }

    Reader take(std::size_t count) {
        if (count > bytes_.size()) throw BakeError("abc2midi wrote a MIDI file that is cut short");
        const Reader front(bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return front;
    }

    int bigEndian(std::size_t count) {
        std::uint32_t value = 0;
        for (char each : take(count).bytes_) value = value << 8 | static_cast<unsigned char>(each);
        return static_cast<int>(value);
    }

    int byte() { return bigEndian(1); }

    int variableLength() {
        int value = 0, next = 0;
        do {
            next = byte();
            value = value << 7 | (next & ~kMoreFlag);
        } while (next & kMoreFlag);
        return value;
    }

    Reader chunk() {
        take(4);  // Its tag.
        return take(bigEndian(4));
    }

private:
    std::string_view bytes_;
};

/// A song timed in ticks.
struct Tracks {
    int ticksPerBeat = 0;
    std::multimap<int, MidiEvent> events;
    /// Microseconds a beat, from each tick on.
    std::map<int, int> tempos{{0, 500000}};
    int lastTick = 0;

    double secondsAt(int tick) const {
        double microseconds = 0;
        // NOLINTNEXTLINE(modernize-loop-convert): a reverse view is not worth including <ranges> for.
        for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
            if (tempo->first >= tick) continue;
            microseconds += static_cast<double>(tick - tempo->first) * tempo->second / ticksPerBeat;
            tick = tempo->first;
        }
        return microseconds / 1e6;
    }
};

void readEvent(Reader& track, int tick, Tracks& tracks) {
    const int status = track.byte();
    if (status < kMoreFlag) throw BakeError("abc2midi wrote an event without a status");
    if (status >= kSystemStatus) {
        const int meta = status == kMetaStatus ? track.byte() : 0;
        Reader data = track.take(track.variableLength());
        if (meta == kTempoMeta) tracks.tempos[tick] = data.bigEndian(3);
        return;
    }
    MidiEvent event{.kind = status >> 4, .channel = status & 0xF, .first = track.byte()};
    if (event.kind != MidiEvent::program && event.kind != MidiEvent::pressure) event.second = track.byte();
    tracks.events.emplace(tick, event);
}

Tracks readTracks(Reader file) {
    Tracks tracks;
    Reader header = file.chunk();
    header.take(4);  // The format and the number of tracks.
    tracks.ticksPerBeat = header.bigEndian(2);
    while (!file.done()) {
        int tick = 0;
        for (Reader track = file.chunk(); !track.done();)
            readEvent(track, tick += track.variableLength(), tracks);
        tracks.lastTick = std::max(tracks.lastTick, tick);
    }
    return tracks;
}

}  // namespace

MidiSong parseMidi(std::string_view bytes) {
    const Tracks tracks = readTracks(Reader(bytes));
    MidiSong song;
    for (const auto& [tick, event] : tracks.events)
        song.events.emplace_back(event).time = tracks.secondsAt(tick);
    // abc2midi ends each track a few ticks late, so go back to the nearest semiquaver.
    const int grid = tracks.ticksPerBeat / 4;
    song.length = tracks.secondsAt((tracks.lastTick + grid / 2) / grid * grid);
    return song;
}

}  // namespace brenvale::baker
