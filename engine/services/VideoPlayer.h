#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace brenvale {

class AudioPlayer;
class SoundStream;
class Texture;
class VideoStream;
struct VideoFrame;

/// Plays an MP4 or WebM clip into a texture in real time, and its sound through an audio player when it is
/// given one. Reading and decoding happen on other threads, and no call here waits for them. Disabling the
/// player stops it.
class VideoPlayer : public Component {
public:
    /// A longer download fails.
    static constexpr std::size_t kMaxLinkBytes = std::size_t{64} << 20;

    // Each of these stops what is playing.

    /// A file on this machine.
    VideoPlayer& setClip(std::string path);
    /// An http or https address. Playback can start while the rest is still arriving.
    VideoPlayer& setLink(std::string url);
    VideoPlayer& setLoop(bool loop);
    /// The player that the clip's sound goes through, as a stream that keeps to this player's clock: it
    /// pauses, stops and loops with the pictures. Its volume and mute count, and so does the master volume.
    /// With none the clip is silent.
    VideoPlayer& setAudioOutput(Ref<AudioPlayer> output);

    /// Starts loading, unless that is under way or done. With no clip and no link nothing happens.
    void prepare();
    /// The first picture is in the texture.
    bool isPrepared() const { return texture_ != nullptr; }
    /// The clip could not be read, or broke off; a warning has said why. `prepare` tries again.
    bool hasFailed() const { return state_ == State::Failed; }

    /// Prepares first if need be.
    void play();
    void pause();
    void stop();
    bool isPlaying() const { return state_ == State::Playing && isPrepared(); }
    bool isPaused() const { return state_ == State::Paused; }
    /// A clip that does not loop has played to its end.
    bool hasEnded() const { return state_ == State::Ended; }

    /// Seconds played, over all rounds of a loop.
    double time() const { return time_; }
    /// Seconds; 0 until it is prepared, or when the file does not tell.
    double length() const { return length_; }
    /// Null until it is prepared, and then the same texture until it stops.
    std::shared_ptr<const Texture> texture() const { return texture_; }

    void onFrame() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    enum class State { Stopped, Loaded, Playing, Paused, Ended, Failed };

    void moveOn();
    void tellSound() const;
    void showDueFrame();
    void show(const VideoFrame& frame);
    void conclude();

    std::string source_;
    bool isLink_ = false;
    bool loop_ = false;
    Ref<AudioPlayer> audioOutput_;

    State state_ = State::Stopped;
    std::shared_ptr<VideoStream> stream_;
    std::shared_ptr<SoundStream> sound_;
    std::shared_ptr<Texture> texture_;
    double time_ = 0;
    double shownUntil_ = 0;
    double length_ = 0;
};

}  // namespace brenvale
