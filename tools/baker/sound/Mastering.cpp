#include "tools/baker/sound/Mastering.h"

#include <algorithm>

#include "engine/content/internal/BakedFormat.h"
#include "tools/baker/sound/Filter.h"

namespace brenvale::baker {
namespace {

/// Hertz. Below it there is only offset and rumble, which waste headroom and click when a clip stops.
constexpr double kRumble = 20;
/// A tail this far below the peak is cut off.
constexpr double kSilenceDecibels = -54;
constexpr double kStartFade = 0.0005;
constexpr double kEndFade = 0.01;
/// The part of a shortened clip over which it fades out.
constexpr double kCutFadeShare = 0.2;

float peakOf(const Channels& channels) {
    float peak = 0;
    for (const Signal& signal : channels) peak = std::max(peak, baker::peakOf(signal));
    return peak;
}

void fold(Signal& signal, std::size_t frames) {
    signal.resize(std::max(signal.size(), frames));
    for (std::size_t frame = frames; frame < signal.size(); ++frame) signal[frame % frames] += signal[frame];
    signal.resize(frames);
}

std::size_t audibleFrames(const Channels& channels) {
    const double silence = peakOf(channels) * amplitudeOf(kSilenceDecibels);
    std::size_t frames = channels[0].size();
    const auto audible = [&](const Signal& signal) { return std::abs(signal[frames - 1]) > silence; };
    while (frames > 0 && std::ranges::none_of(channels, audible)) --frames;
    return frames;
}

void trim(Channels& channels, double length) {
    const std::size_t natural = audibleFrames(channels) + framesIn(kEndFade);
    const bool cut = length > 0 && framesIn(length) < natural;
    for (Signal& signal : channels) {
        signal.resize(cut ? framesIn(length) : natural);
        fadeIn(signal, framesIn(kStartFade));
        fadeOut(signal, framesIn(cut ? length * kCutFadeShare : kEndFade));
    }
}

std::string encode(const Channels& channels, double peakDecibels) {
    const float loudest = peakOf(channels);
    if (loudest <= 0) throw BakeError("the sound is silent");
    const double scale = INT16_MAX * amplitudeOf(peakDecibels) / loudest;
    std::vector<std::int16_t> data;
    for (std::size_t frame = 0; frame < channels[0].size(); ++frame)
        for (const Signal& signal : channels)
            data.push_back(static_cast<std::int16_t>(std::lround(signal[frame] * scale)));
    return baked::encodeWave({data, static_cast<int>(channels.size()), AudioClip::kBakedSampleRate});
}

}  // namespace

bool Mastering::read(const Statement& statement, Dice& dice) {
    if (statement.verb() == "peak") {
        peak = statement.number(Statement::kSubject, {-60, -1}, dice);
    } else if (statement.verb() == "length") {
        length = statement.number(Statement::kSubject, {0.01, 300}, dice);
    } else if (statement.verb() == "reverb") {
        reverb.amount = statement.number(Statement::kSubject, {0, 1}, dice);
        reverb.time = statement.numberOr(reverb.time, "time", {0.1, 6}, dice);
    } else {
        return false;
    }
    return true;
}

std::string Mastering::finish(Channels channels) const {
    const Filter rumbleFilter{Pass::high, {{kRumble}}};
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        Signal& signal = channels[channel];
        reverb.apply(signal, channel);
        if (loopLength > 0) {
            fold(signal, framesIn(loopLength));
            rumbleFilter.applyToLoop(signal);
        } else {
            rumbleFilter.apply(signal, signal.size());
        }
    }
    if (loopLength <= 0) trim(channels, length);
    return encode(channels, peak);
}

}  // namespace brenvale::baker
