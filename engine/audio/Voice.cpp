#include "engine/audio/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/SoundStream.h"

namespace brenvale {
namespace {

/// A stream is read in pieces of this many frames, whatever the mixer's block.
constexpr std::size_t kStreamPiece = 256;

/// Catmull-Rom weights of four neighbouring frames, for a point `t` of the way from the second to the third.
std::array<float, 4> splineWeights(float t) {
    return {t * (t * (1 - 0.5f * t) - 0.5f), t * t * (1.5f * t - 2.5f) + 1, t * (t * (2 - 1.5f * t) + 0.5f),
            t * t * (0.5f * t - 0.5f)};
}

}  // namespace

Voice::Voice(std::shared_ptr<const AudioSamples> samples, const VoiceSettings& settings, int outputRate)
    : samples_(std::move(samples)),
      settings_(settings),
      frameCount_(static_cast<std::ptrdiff_t>(samples_->frames())),
      rateRatio_(static_cast<double>(samples_->sampleRate) / outputRate) {
    aimGain();
}

Voice::Voice(std::shared_ptr<SoundStream> stream, const VoiceSettings& settings)
    : stream_(std::move(stream)), settings_{.volume = settings.volume, .paused = settings.paused} {
    aimGain();
}

void Voice::change(const VoiceSettings& settings) {
    settings_ = stream_ ? VoiceSettings{.volume = settings.volume, .paused = settings.paused} : settings;
    aimGain();
}

void Voice::stop() {
    stopping_ = true;
    aimGain();
}

bool Voice::ended() const {
    return reachedEnd_ || (stopping_ && gain_.restsAtZero());
}

void Voice::addTo(std::span<StereoFrame> mix) {
    heard_ = true;
    if (stream_) {
        addStreamTo(mix);
        return;
    }
    const double step = rateRatio_ * settings_.pitch;
    for (StereoFrame& frame : mix) {
        if (ended() || (settings_.paused && gain_.restsAtZero())) return;
        if (!gain_.restsAtZero()) frame += interpolated() * gain_.next();
        advance(step);
    }
}

/// A paused stream is not read, so it falls behind its clock and catches up when it goes on.
void Voice::addStreamTo(std::span<StereoFrame> mix) {
    std::array<StereoFrame, kStreamPiece> piece;
    while (!mix.empty()) {
        reachedEnd_ = stream_->hasEnded();
        if (ended() || (settings_.paused && gain_.restsAtZero())) return;
        const std::size_t count = std::min(mix.size(), piece.size());
        stream_->read(std::span(piece).first(count));
        for (std::size_t i = 0; i < count; ++i) mix[i] += piece[i] * gain_.next();
        mix = mix.subspan(count);
    }
}

void Voice::aimGain() {
    // At pitch 0 the voice would hold one sample for ever, which only eats headroom.
    const bool silent = stopping_ || settings_.paused || settings_.pitch == 0;
    const float target = silent ? 0 : settings_.volume;
    // A ramp at the very start would blunt the clip's attack.
    if (!heard_) gain_ = Ramp(target);
    gain_.moveTo(target);
}

void Voice::advance(double frames) {
    position_ += frames;
    const auto length = static_cast<double>(frameCount_);
    if (position_ < length) return;
    position_ = std::fmod(position_, length);
    reachedEnd_ = !settings_.loop;
}

StereoFrame Voice::interpolated() const {
    const auto whole = static_cast<std::ptrdiff_t>(position_);
    const auto fraction = static_cast<float>(position_ - static_cast<double>(whole));
    if (fraction == 0) return frameAt(whole);
    StereoFrame sum;
    std::ptrdiff_t index = whole - 1;
    for (const float weight : splineWeights(fraction)) sum += frameAt(index++) * weight;
    return sum;
}

StereoFrame Voice::frameAt(std::ptrdiff_t index) const {
    if (index < 0 || index >= frameCount_) {
        if (!settings_.loop) return {};
        index = (index + frameCount_) % frameCount_;
    }
    const auto channels = static_cast<std::size_t>(samples_->channels);
    const auto frame = samples_->data.subspan(static_cast<std::size_t>(index) * channels, channels);
    return StereoFrame{static_cast<float>(frame.front()), static_cast<float>(frame.back())} *
           (1 / kFullScale);
}

}  // namespace brenvale
