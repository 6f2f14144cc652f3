/*
 * Renders the layers of a sound and adds them to a mix. mixLayer repeats a layer, and for each
 * repeat render plays the voice, then applies drive, filters, tremolo and envelope in that order
 * and scales the peak to 1. Random values come from one set of dice passed all the way down, so
 * changing the order in which settings are read can change what a seed produces.
 */
#include "tools/baker/sound/Layer.h"

#include <algorithm>
#include <numbers>

#include "tools/baker/sound/Filter.h"
#include "tools/baker/sound/Voices.h"

namespace brenvale::baker {
namespace {

constexpr double kDefaultDuration = 0.2;
constexpr double kDefaultAttack = 0.001;
constexpr double kDefaultRelease = 0.01;
constexpr double kDefaultTremoloRate = 8;
/// How far a decaying layer has fallen when it ends.
constexpr double kDecayDecibels = -40;
constexpr Range kSeconds{0, 60};

bool isSampled(const Statement& layer) {
    return layer.verb() == "note" || layer.verb() == "drum";
}

// Any verb other than the first three is played as a drum, so callers should pass only statements
// that isLayer accepts.
Signal play(const Take& take, Orchestra& orchestra) {
    const std::string& kind = take.layer.verb();
    if (kind == "tone") return playTone(take);
    if (kind == "noise") return playNoise(take);
    return kind == "note" ? playNotes(take, orchestra) : playDrum(take, orchestra);
}

void normalise(Signal& signal, const Statement& layer) {
    const float peak = peakOf(signal);
    // A silent signal has no factor that would bring its peak to 1, so it is refused before the
    // division.
    if (peak <= 0) layer.fail("this layer is silent; is the note within the instrument's range?");
    amplify(signal, 1 / peak);
}

void applyDrive(Signal& signal, const Take& take) {
    if (!take.layer.has("drive")) return;
    // Brings each voice to the same peak first, so that a given drive distorts loud and quiet
    // voices alike.
    normalise(signal, take.layer);
    const auto drive = static_cast<float>(take.layer.number("drive", {1, 100}, take.dice));
    // tanh bends peaks towards 1 without passing it: a peak of 1 becomes about 0.76 at drive 1 and
    // almost exactly 1 at drive 100.
    for (float& sample : signal) sample = std::tanh(sample * drive);
}

// Filters that are present run one after the other, each on the output of the one before.
void applyFilters(Signal& signal, const Take& take) {
    for (const auto& [key, pass] :
         {std::pair{"lowpass", Pass::low}, {"bandpass", Pass::band}, {"highpass", Pass::high}}) {
        Filter filter{pass, take.frequency(key)};
        if (!filter.cutoff) continue;
        filter.resonance = take.layer.numberOr(filter.resonance, "q", {0.3, 100}, take.dice);
        if (take.seamless)
            filter.applyToLoop(signal);
        else
            filter.apply(signal, signal.size());
    }
}

void applyTremolo(Signal& signal, const Take& take) {
    if (!take.layer.has("tremolo")) return;
    const auto depth = static_cast<float>(take.layer.number("tremolo", {0, 1}, take.dice));
    const Signal wave = take.wobble("tremolo-rate", kDefaultTremoloRate, signal.size());
    // A wave value of 1 leaves the level alone and -1 lowers it to 1 - depth, so a depth of 0.4
    // swings between 1 and 0.6.
    for (std::size_t frame = 0; frame < signal.size(); ++frame)
        signal[frame] *= 1 - depth * (1 - wave[frame]) / 2;
}

/// The level at a progress from 0 to 1.
using Shape = double (*)(double);

Shape shapeOf(const Statement& layer) {
    // Halfway through, decay is at -20 decibels, fade at 0.5, swell at its top of 1 and rise at
    // 0.25.
    static const std::map<std::string, Shape> kShapes{
        {"decay", [](double progress) { return amplitudeOf(kDecayDecibels * progress); }},
        {"fade", [](double progress) { return 1 - progress; }},
        {"hold", [](double) { return 1.0; }},
        {"swell", [](double progress) { return std::pow(std::sin(std::numbers::pi * progress), 2); }},
        {"rise", [](double progress) { return progress * progress; }}};
    if (!layer.has("shape")) return kShapes.at(isSampled(layer) ? "hold" : "decay");
    const auto found = kShapes.find(layer.text("shape"));
    if (found == kShapes.end()) layer.fail("a shape is decay, fade, hold, swell or rise");
    return found->second;
}

// The cut comes first, so that the shape and the fades span what is left of the sound. It can
// shorten a signal but not lengthen it.
void applyEnvelope(Signal& signal, const Take& take) {
    const Statement& layer = take.layer;
    if (layer.has("cut"))
        signal.resize(std::min(signal.size(), framesIn(layer.number("cut", {0.005, 60}, take.dice))));
    const Shape shape = shapeOf(layer);
    for (std::size_t frame = 0; frame < signal.size(); ++frame)
        signal[frame] *=
            static_cast<float>(shape(static_cast<double>(frame) / static_cast<double>(signal.size())));
    fadeIn(signal, framesIn(layer.numberOr(kDefaultAttack, "attack", kSeconds, take.dice)));
    // The default release takes at most half the signal: a sound of 0.01 seconds fades over 0.005.
    // A release that the layer gives is passed on without that limit.
    fadeOut(signal, layer.has("release") ? framesIn(layer.number("release", {0.001, 60}, take.dice))
                                         : std::min(framesIn(kDefaultRelease), signal.size() / 2));
}

/// One sounding of the layer, with a peak of 1, so that its gain alone says how loud it is.
Signal render(const Statement& layer, const Stage& stage, double pitchRatio, Dice& dice) {
    // A tone or noise without a length of its own fills the whole loop of a looping stage. Its
    // filters then run around the loop, and it gets no envelope, as fades would leave a gap at the
    // join.
    const bool seamless = stage.loopLength > 0 && !layer.has("for") && !isSampled(layer);
    const double duration =
        seamless ? stage.loopLength : layer.numberOr(kDefaultDuration, "for", {0.002, 60}, dice);
    const Take take{layer, dice, duration, pitchRatio, seamless};
    Signal signal = play(take, stage.orchestra);
    applyDrive(signal, take);
    applyFilters(signal, take);
    applyTremolo(signal, take);
    if (!seamless) applyEnvelope(signal, take);
    // Drive, filters and envelope all change the peak, so it is set once more at the end.
    normalise(signal, layer);
    return signal;
}

}  // namespace

bool isLayer(const Statement& statement) {
    return statement.verb() == "tone" || statement.verb() == "noise" || isSampled(statement);
}

// These four settings are read once. With repeat 3, fall 6 and climb 2, the gain drops by 0, 6 and
// 12 decibels while the climb is 0, 2 and 4. A fraction in repeat is cut off.
void mixLayer(Signal& mix, const Statement& layer, const Stage& stage, Dice& dice) {
    const int repeats = static_cast<int>(layer.numberOr(1, "repeat", {1, 200}, dice));
    const double fall = layer.numberOr(0, "fall", {-20, 40}, dice);
    const double climb = layer.numberOr(0, "climb", {-12, 12}, dice);
    double start = layer.numberOr(0, "at", kSeconds, dice);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // Rendered afresh each time, so settings drawn from the dice can differ between repeats,
        // as can the gain and the spacing below.
        Signal signal = render(layer, stage, stage.pitchRatio * ratioOf(climb * repeat), dice);
        amplify(signal, amplitudeOf(layer.numberOr(0, "gain", {-80, 20}, dice) - fall * repeat));
        mixInto(mix, signal, framesIn(start));
        // Starts add up: at 0.5 with every 0.2, the repeats begin at 0.5, 0.7 and 0.9 seconds. A
        // layer without repeat needs no spacing.
        if (layer.has("repeat")) start += layer.number("every", kSeconds, dice);
    }
}

}  // namespace brenvale::baker
