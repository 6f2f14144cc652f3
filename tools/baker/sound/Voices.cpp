/*
 * Turns one take of a layer into raw samples. Tones run a phase through a waveform function, noise
 * comes straight from the dice, and notes and drums become MIDI events that the orchestra plays
 * and a resampler then bends in pitch. A ranged parameter draws from the take's dice at the moment
 * it is read, so the order of reads is part of the result: moving one shifts the random values
 * that follow. When a take is seamless, tones and wobbles are retuned to whole cycles so that the
 * end meets the start.
 */
#include "tools/baker/sound/Voices.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "tools/baker/Text.h"
#include "tools/baker/sound/Filter.h"
#include "tools/baker/sound/Instruments.h"

namespace brenvale::baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDefaultVibratoRate = 6;
constexpr double kDefaultVelocity = 100;
constexpr double kBrownCorner = 60;

/// `phase` is in turns, from 0 to 1, and moves on by `step` each frame.
using Waveform = double (*)(double phase, double step);

/// Rounds off a jump at phase 0, which would otherwise alias into a harsh whine.
double jumpCorrection(double phase, double step) {
    // With a step of 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25. At phase 0 the
    // correction is -1, which lifts the saw from -1 to 0, the middle of its jump. A step of 0
    // matches neither test, so nothing is divided by it.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2);
    return 0;
}

double sine(double phase, double) {
    return std::sin(kTurn * phase);
}

double triangle(double phase, double) {
    // The quarter-turn shift makes it start like a sine: 0 at phase 0, 1 at 0.25, -1 at 0.75.
    return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1) - 0.5);
}

double saw(double phase, double step) {
    return 2 * phase - 1 - jumpCorrection(phase, step);
}

double square(double phase, double step) {
    // Two saws half a turn apart cancel each other's slope and leave the jumps: at phase 0.25 this
    // is 0.5 - (-0.5) = 1, at 0.75 it is -1. Both edges are rounded because each saw corrects its
    // own.
    return saw(std::fmod(phase + 0.5, 1), step) - saw(phase, step);
}

Waveform waveformOf(const Statement& layer) {
    static const std::map<std::string, Waveform> kWaveforms{
        {"sine", sine}, {"triangle", triangle}, {"saw", saw}, {"square", square}};
    const auto found = kWaveforms.find(layer.text(Statement::kSubject));
    if (found == kWaveforms.end()) layer.fail("a tone is sine, triangle, saw or square");
    return found->second;
}

double wholeCycles(double cycles) {
    // At least one cycle, since rounding 0.3 down to 0 would stop the wave altogether.
    return std::max(1.0, std::round(cycles));
}

/// How far the phase of a tone moves in each frame.
std::vector<double> phaseSteps(const Take& take) {
    const Sweep pitch = take.frequency("pitch");
    if (!pitch) take.layer.fail("'tone' needs pitch=");
    std::vector<double> steps(framesIn(take.duration));
    const double depth = take.layer.numberOr(0, "vibrato", {0, 24}, take.dice);
    const Signal vibrato = take.wobble("vibrato-rate", kDefaultVibratoRate, steps.size());
    for (std::size_t frame = 0; frame < steps.size(); ++frame) {
        const double progress = static_cast<double>(frame) / static_cast<double>(steps.size());
        steps[frame] = pitch.at(progress) * ratioOf(depth * vibrato[frame]) / kSampleRate;
    }
    // Scaling the steps by one factor keeps the shape of the sweep while the phase ends where it
    // began. For example, 61.3 Hz over 0.5 s is 30.65 cycles, which is stretched to 31.
    if (!take.seamless) return steps;
    const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
    for (double& step : steps) step *= wholeCycles(cycles) / cycles;
    return steps;
}

/// Plays a signal faster or slower, as a tape would.
Signal resample(const Signal& signal, const Sweep& speed, std::size_t sweepFrames) {
    Signal out;
    // Both neighbours of `at` must exist, so a signal of fewer than two samples gives an empty
    // result.
    for (double at = 0; at + 1 < static_cast<double>(signal.size());) {
        const auto whole = static_cast<std::size_t>(at);
        out.push_back(std::lerp(signal[whole], signal[whole + 1], static_cast<float>(at - std::floor(at))));
        // Progress is counted in output frames. Past `sweepFrames` it stays at 1, so a ringing
        // tail plays on at the final speed.
        at += speed.at(std::min(1.0, static_cast<double>(out.size()) / static_cast<double>(sweepFrames)));
    }
    return out;
}

Signal perform(const Take& take, std::vector<MidiEvent> events, Orchestra& orchestra) {
    // Notes are appended as on and off pairs, so overlapping ones arrive out of order. Stability
    // keeps the program change ahead of the first note, as both are at time 0.
    std::ranges::stable_sort(events, {}, &MidiEvent::time);
    Channels stereo = orchestra.play(events);
    mixInto(stereo[0], stereo[1]);
    Sweep speed = take.layer.sweep("speed", {0.1, 8}, take.dice);
    if (!speed) speed.points = {1};
    // Pitch is shifted here by playback speed, so a ratio of 2 also halves the length.
    for (double& point : speed.points) point *= take.pitchRatio;
    return resample(stereo[0], speed, framesIn(take.duration));
}

void addNote(const Take& take, double start, int channel, int key, std::vector<MidiEvent>& events) {
    const int velocity =
        static_cast<int>(take.layer.numberOr(kDefaultVelocity, "velocity", {1, 127}, take.dice));
    events.push_back({start, MidiEvent::noteOn, channel, key, velocity});
    // The length comes from the take, not from the step, so notes overlap when `step` is shorter
    // than the duration.
    events.push_back({start + take.duration, MidiEvent::noteOff, channel, key});
}

}  // namespace

Sweep Take::frequency(const std::string& key) const {
    Sweep sweep = layer.sweep(key, {1, 20000}, dice);
    for (double& point : sweep.points) point *= pitchRatio;
    return sweep;
}

Signal Take::wobble(const std::string& key, double fallback, std::size_t frames) const {
    double rate = layer.numberOr(fallback, key, {0.05, 5000}, dice);
    // For example, 3.3 Hz over 0.5 s is 1.65 cycles, rounded to 2, so the rate becomes 4 Hz.
    if (seamless) rate = wholeCycles(rate * duration) / duration;
    Signal wave(frames);
    for (std::size_t frame = 0; frame < frames; ++frame)
        wave[frame] = static_cast<float>(std::sin(kTurn * rate * static_cast<double>(frame) / kSampleRate));
    return wave;
}

Signal playTone(const Take& take) {
    const Waveform waveform = waveformOf(take.layer);
    Signal signal;
    double phase = 0;
    for (double step : phaseSteps(take)) {
        signal.push_back(static_cast<float>(waveform(phase, step)));
        // Carrying the phase over keeps the wave continuous as the pitch moves, and wrapping it
        // below 1 is what `jumpCorrection` expects.
        phase = std::fmod(phase + step, 1);
    }
    return signal;
}

Signal playNoise(const Take& take) {
    const std::string& colour = take.layer.text(Statement::kSubject);
    if (colour != "white" && colour != "brown") take.layer.fail("a noise is white or brown");
    Signal signal(framesIn(take.duration));
    for (float& sample : signal) sample = static_cast<float>(take.dice.between(-1, 1));
    // Well above its corner, a broad band-pass falls by the 6 dB an octave that makes noise brown.
    if (colour == "brown") Filter{Pass::band, {{kBrownCorner}}, 0.5}.applyToLoop(signal);
    return signal;
}

Signal playNotes(const Take& take, Orchestra& orchestra) {
    std::vector<MidiEvent> events{{0, MidiEvent::program, 0, programOf(take.layer)}};
    double start = 0;
    for (const std::string& chord : split(take.layer.text("pitch"), ",")) {
        for (const std::string& note : split(chord, "+")) {
            // A rest adds no event, but `start` still moves on below.
            if (note == "-") continue;
            if (midiKeyOf(note) < 0) take.layer.fail("'" + note + "' is not a note such as C4, F#3 or Bb5");
            addNote(take, start, 0, midiKeyOf(note), events);
        }
        // "C4,E4+G4" plays C4 first, then E4 and G4 together one step later. The step is read
        // again after each chord, so a ranged one gives uneven gaps.
        start += take.layer.numberOr(take.duration, "step", {0, 10}, take.dice);
    }
    return perform(take, std::move(events), orchestra);
}

Signal playDrum(const Take& take, Orchestra& orchestra) {
    std::vector<MidiEvent> events;
    addNote(take, 0, MidiEvent::kDrumChannel, drumKeyOf(take.layer), events);
    return perform(take, std::move(events), orchestra);
}

}  // namespace brenvale::baker
