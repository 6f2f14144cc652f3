/*
 * Plays a clip or a link by taking decoded frames from a VideoStream into a texture, and keeps the
 * clock that pictures and sound share. `prepare` builds the stream and its optional sound from the
 * current settings. Each `onFrame` then moves the clock, shows what is due and passes the time to
 * the sound, until the stream has stopped and its last picture has had its time. A new source or
 * loop setting stops playback, which `play` must start again.
 */
#include "engine/services/VideoPlayer.h"

#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SoundStream.h"
#include "engine/content/Content.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/internal/VideoStream.h"
#include "engine/services/internal/WebSystem.h"

namespace brenvale {
namespace {

/// Keeps each stream until its thread has stopped, so that a player can drop one without waiting.
class VideoSystem final : public System {
public:
    std::shared_ptr<VideoStream> start(VideoStream::Order order) {
        return streams_.emplace_back(std::make_shared<VideoStream>(std::move(order)));
    }

    void endFrame() override {
        std::erase_if(streams_, [](const auto& stream) { return stream->hasStopped(); });
    }

private:
    std::vector<std::shared_ptr<VideoStream>> streams_;
};

std::string pluginPath() {
    const std::string& chosen = Application::device().videoPlugin;
    return chosen.empty() ? Content::folder() + "/video-plugin.so" : chosen;
}

}  // namespace

VideoPlayer& VideoPlayer::setClip(std::string path) {
    stop();
    source_ = std::move(path);
    isLink_ = false;
    return *this;
}

VideoPlayer& VideoPlayer::setLink(std::string url) {
    setClip(std::move(url));
    // `setClip` clears this flag, so it can only be set afterwards.
    isLink_ = true;
    return *this;
}

VideoPlayer& VideoPlayer::setLoop(bool loop) {
    stop();
    loop_ = loop;
    return *this;
}

VideoPlayer& VideoPlayer::setAudioOutput(Ref<AudioPlayer> output) {
    // This must come before the new output is stored, since `stop` detaches the sound from the old
    // one. Setting the same output again does not interrupt playback.
    if (output != audioOutput_) stop();
    audioOutput_ = output;
    return *this;
}

void VideoPlayer::prepare() {
    // An existing stream is kept, so `play` after `pause` resumes where it was.
    if (stream_ || source_.empty()) return;
    // A clip that ended or failed has dropped its stream but not its texture, sound and times;
    // this clears them, so a replay starts at 0.
    stop();
    VideoStream::Order order{.plugin = pluginPath(), .loop = loop_};
    if (audioOutput_) {
        sound_ = std::make_shared<SoundStream>();
        audioOutput_->setStream(sound_);
        order.sound = sound_;
    }
    if (isLink_) {
        order.download = world().system<WebSystem>().start({.url = source_, .maxBytes = kMaxLinkBytes});
    } else {
        order.file = source_;
    }
    stream_ = world().system<VideoSystem>().start(std::move(order));
    state_ = State::Loaded;
}

void VideoPlayer::play() {
    prepare();
    if (!stream_) return;
    state_ = State::Playing;
    tellSound();
    // The output may have been given another stream since `prepare`, and that one is not started
    // here.
    if (audioOutput_ && sound_ && audioOutput_->stream() == sound_) audioOutput_->play();
}

void VideoPlayer::pause() {
    if (stream_) state_ = State::Paused;
    tellSound();
}

void VideoPlayer::stop() {
    if (stream_) stream_->cancel();
    stream_.reset();
    if (sound_) sound_->close();
    if (audioOutput_ && sound_ && audioOutput_->stream() == sound_) audioOutput_->setStream(nullptr);
    sound_.reset();
    texture_.reset();
    state_ = State::Stopped;
    time_ = shownUntil_ = length_ = 0;
}

void VideoPlayer::onFrame() {
    if (!stream_) return;
    moveOn();
    tellSound();
}

void VideoPlayer::moveOn() {
    if (isPlaying()) time_ += Time::realDelta();
    showDueFrame();
    // Asked first, because the thread may add a last frame just before it stops.
    const bool stopped = stream_->hasStopped();
    // Before the first picture `shownUntil_` is 0, so the clock is held at 0 until one arrives.
    // Later, if a picture's time ends at 2.04 and no other is waiting, a clock at 2.05 goes back
    // to 2.04.
    if (stream_->hasFrame() || time_ < shownUntil_) return;
    time_ = shownUntil_;  // The clock waits for a slow link.
    if (stopped) conclude();
}

/// The sound follows the pictures' clock, which stands still while they wait for a slow link.
void VideoPlayer::tellSound() const {
    if (sound_) sound_->setClock(time_, isPlaying());
}

void VideoPlayer::showDueFrame() {
    constexpr int kMostFramesSkipped = 4;
    std::optional<VideoFrame> latest;
    // Takes at most five due frames and shows only the last, so a late player catches up without
    // filling the texture for each.
    for (int i = 0; i <= kMostFramesSkipped; ++i) {
        std::optional<VideoFrame> due = stream_->takeFrame(time_);
        if (!due) break;
        latest = std::move(due);
    }
    if (latest) show(*latest);
}

void VideoPlayer::show(const VideoFrame& frame) {
    if (!texture_) texture_ = std::make_shared<Texture>(frame.width, frame.height);
    // The first frame fixes the texture's size. A frame of another size is not drawn, but its
    // times below still count.
    if (frame.width == texture_->width() && frame.height == texture_->height())
        texture_->setPixels(frame.pixels);
    shownUntil_ = frame.start + frame.duration;
    length_ = frame.clipLength;
}

void VideoPlayer::conclude() {
    // Copied before the stream is let go. The texture stays, so the last picture can still be
    // shown until `stop`.
    const std::string error = stream_->error();
    stream_.reset();
    if (sound_) sound_->close();
    state_ = error.empty() ? State::Ended : State::Failed;
    if (hasFailed()) Log::warning("Cannot play " + source_ + ": " + error);
}

}  // namespace brenvale
