#include "tools/baker/sound/Reverb.h"

#include <array>

namespace brenvale::baker {
namespace {

/// Delays in frames. They are primes, so that their echoes do not pile up on each other.
constexpr std::array<std::size_t, 8> kCombDelays{1009, 1123, 1237, 1361, 1481, 1601, 1733, 1867};
constexpr std::array<std::size_t, 3> kDiffuserDelays{521, 347, 149};
constexpr std::size_t kChannelOffset = 30;
/// How much treble each echo loses.
constexpr float kDamping = 0.35f;
constexpr float kDiffusion = 0.6f;

Signal comb(const Signal& dry, std::size_t delay, double time) {
    const auto feedback =
        static_cast<float>(amplitudeOf(-60 * static_cast<double>(delay) / kSampleRate / time));
    Signal echoes(dry.size());
    float dulled = 0;
    for (std::size_t frame = delay; frame < dry.size(); ++frame) {
        dulled = kDamping * dulled + (1 - kDamping) * (dry[frame - delay] + echoes[frame - delay]);
        echoes[frame] = feedback * dulled;
    }
    return echoes;
}

Signal diffuse(const Signal& in, std::size_t delay) {
    Signal out(in.size());
    for (std::size_t frame = 0; frame < in.size(); ++frame) {
        const float delayed = frame < delay ? 0 : in[frame - delay] + kDiffusion * out[frame - delay];
        out[frame] = delayed - kDiffusion * in[frame];
    }
    return out;
}

}  // namespace

void Reverb::apply(Signal& signal, std::size_t channel) const {
    if (amount <= 0) return;
    signal.resize(signal.size() + framesIn(time));
    Signal wet;
    for (std::size_t delay : kCombDelays) mixInto(wet, comb(signal, delay + channel * kChannelOffset, time));
    for (std::size_t delay : kDiffuserDelays) wet = diffuse(wet, delay);
    amplify(wet, amount / std::sqrt(kCombDelays.size()));
    mixInto(signal, wet);
}

}  // namespace brenvale::baker
