#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/AudioClip.h"

namespace brenvale::baker {

inline constexpr double kSampleRate = AudioClip::kBakedSampleRate;

/// One channel of sound.
using Signal = std::vector<float>;
/// One signal, or a left and a right one of the same length.
using Channels = std::vector<Signal>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}
inline double amplitudeOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}
inline double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

float peakOf(const Signal& signal);
void amplify(Signal& signal, double factor);
/// Adds `part` from frame `start` on, growing `mix` as needed.
void mixInto(Signal& mix, const Signal& part, std::size_t start = 0);
void fadeIn(Signal& signal, std::size_t frames);
void fadeOut(Signal& signal, std::size_t frames);

}  // namespace brenvale::baker
