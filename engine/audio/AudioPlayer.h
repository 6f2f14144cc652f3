#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/AudioClip.h"
#include "engine/scene/Component.h"

namespace brenvale {

class SoundStream;
struct VoiceSettings;

/// Plays one clip at a time. Every setting takes effect at once, in the middle of a sound too.
///
/// Progress is counted on the engine's real-time clock, not the sound card's, so `isPlaying` holds with no
/// sound card and in a fast-forwarded match. Disabling the player or hiding its node stops it.
class AudioPlayer : public Component {
public:
    static constexpr float kMaxPitch = 4;

    explicit AudioPlayer(AudioClip clip = {}) : clip_(clip) {}

    AudioClip clip() const { return clip_; }
    /// Changing to another clip stops the sound.
    AudioPlayer& setClip(AudioClip clip);

    const std::shared_ptr<SoundStream>& stream() const { return stream_; }
    /// Plays the stream in place of the clip while it is set; changing to another one stops the sound. A
    /// stream keeps its own pace and ends when it does, so the pitch and the loop leave it alone.
    AudioPlayer& setStream(std::shared_ptr<SoundStream> stream);

    float volume() const { return volume_; }
    /// Linear gain, clamped to 0..1.
    AudioPlayer& setVolume(float volume);

    float pitch() const { return pitch_; }
    /// Playback speed, clamped to 0..kMaxPitch: 2 is an octave up and takes half as long.
    AudioPlayer& setPitch(float pitch);

    bool loop() const { return loop_; }
    AudioPlayer& setLoop(bool loop);

    bool mute() const { return mute_; }
    /// A muted sound runs on unheard.
    AudioPlayer& setMute(bool mute);

    bool playOnEnable() const { return playOnEnable_; }
    /// Starts the clip whenever the player becomes enabled, the first time included. Off at first.
    AudioPlayer& setPlayOnEnable(bool play);

    /// From the beginning. Does nothing without a clip, or while disabled or hidden. A stream is heard from
    /// where it is, and a stream that is being heard goes on.
    void play();
    void stop();
    void pause();
    /// Goes on from where `pause` left off; does nothing unless paused.
    void resume();

    /// False while paused.
    bool isPlaying() const;
    /// Seconds into the clip, or on the stream's clock; 0 when stopped.
    float time() const;

    void onEnable() override;
    void onDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    void playStream();
    double position() const;
    void settle();
    VoiceSettings voiceSettings() const;
    AudioPlayer& updateVoice();

    AudioClip clip_;
    std::shared_ptr<SoundStream> stream_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = false;

    State state_ = State::Stopped;
    double length_ = 0;
    /// The clip position at the real time `settledAt_`; the pitch has not changed since.
    double settledPosition_ = 0;
    double settledAt_ = 0;
    std::uint64_t voice_ = 0;
};

}  // namespace brenvale
