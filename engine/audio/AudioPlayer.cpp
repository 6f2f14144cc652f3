/*
 * Starts and steers one sound through a voice held by `AudioSystem`, and works out a clip's
 * progress itself from real time. That progress is a settled position plus the real time since
 * then times the pitch, so a change of pitch or loop, a pause and a resume each call `settle`
 * first and `updateVoice` after. A stream replaces this count with its own position and end.
 */
#include "engine/audio/AudioPlayer.h"

#include <cmath>
#include <utility>

#include "engine/audio/SoundStream.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/math/Scalar.h"

namespace brenvale {

AudioPlayer& AudioPlayer::setClip(AudioClip clip) {
    if (clip != clip_) stop();
    clip_ = clip;
    return *this;
}

AudioPlayer& AudioPlayer::setStream(std::shared_ptr<SoundStream> stream) {
    if (stream != stream_) stop();
    stream_ = std::move(stream);
    return *this;
}

AudioPlayer& AudioPlayer::setVolume(float volume) {
    if (!std::isnan(volume)) volume_ = clamp01(volume);
    return updateVoice();
}

AudioPlayer& AudioPlayer::setPitch(float pitch) {
    // After 2 s at pitch 1 and 1 s at pitch 2 the clip stands at 2 + 1 * 2 = 4 s; unsettled, all 3
    // s would count double and give 6.
    settle();
    if (!std::isnan(pitch)) pitch_ = clamp(pitch, 0, kMaxPitch);
    return updateVoice();
}

AudioPlayer& AudioPlayer::setLoop(bool loop) {
    // A 1 s loop that has run for 2.5 s settles at 0.5 s, so with the loop turned off it finishes
    // this pass instead of counting as over.
    settle();
    loop_ = loop;
    return updateVoice();
}

AudioPlayer& AudioPlayer::setMute(bool mute) {
    mute_ = mute;
    return updateVoice();
}

AudioPlayer& AudioPlayer::setPlayOnEnable(bool play) {
    playOnEnable_ = play;
    return *this;
}

void AudioPlayer::play() {
    if (stream_) {
        playStream();
        return;
    }
    // Leaves the position at 0 and the state at Stopped, so `voiceSettings` below cannot ask for a
    // paused voice.
    stop();
    if (!clip_ || !isActiveAndEnabled()) return;
    length_ = clip_.length();
    if (length_ <= 0) return;
    voice_ = AudioSystem::current().play(clip_, voiceSettings());
    state_ = State::Playing;
    settledAt_ = Time::realNow();
}

void AudioPlayer::playStream() {
    if (isPlaying()) return;
    stop();
    if (!isActiveAndEnabled() || stream_->hasEnded()) return;
    voice_ = AudioSystem::current().play(stream_, voiceSettings());
    state_ = State::Playing;
}

void AudioPlayer::stop() {
    state_ = State::Stopped;
    settledPosition_ = 0;
    if (voice_ != 0) AudioSystem::current().stop(std::exchange(voice_, 0));
}

void AudioPlayer::pause() {
    settle();
    if (state_ == State::Playing) state_ = State::Paused;
    updateVoice();
}

void AudioPlayer::resume() {
    // While paused this moves only `settledAt_`, so the time spent paused never counts as
    // progress.
    settle();
    if (state_ == State::Paused) state_ = State::Playing;
    updateVoice();
}

bool AudioPlayer::isPlaying() const {
    if (stream_) return state_ == State::Playing && !stream_->hasEnded();
    return state_ == State::Playing && position() < length_;
}

float AudioPlayer::time() const {
    return stream_ || position() < length_ ? static_cast<float>(position()) : 0;
}

void AudioPlayer::onEnable() {
    if (playOnEnable_) play();
}

void AudioPlayer::onDisable() {
    stop();
}

/// At or beyond the length once a clip that does not loop is over.
double AudioPlayer::position() const {
    if (stream_) return state_ == State::Stopped ? 0 : stream_->position();
    if (state_ != State::Playing) return settledPosition_;
    const double reached = settledPosition_ + (Time::realNow() - settledAt_) * pitch_;
    return loop_ ? std::fmod(reached, length_) : reached;
}

/// Books the progress made so far, ahead of a change to the way it is counted.
void AudioPlayer::settle() {
    // Must come before the position is booked, so that a sound that has run out goes back to 0.
    if (state_ == State::Playing && !isPlaying()) state_ = State::Stopped;
    settledPosition_ = state_ == State::Stopped ? 0 : position();
    settledAt_ = Time::realNow();
}

VoiceSettings AudioPlayer::voiceSettings() const {
    return {.volume = mute_ ? 0 : volume_, .pitch = pitch_, .loop = loop_, .paused = state_ == State::Paused};
}

AudioPlayer& AudioPlayer::updateVoice() {
    if (voice_ != 0 && state_ != State::Stopped) AudioSystem::current().change(voice_, voiceSettings());
    return *this;
}

}  // namespace brenvale
