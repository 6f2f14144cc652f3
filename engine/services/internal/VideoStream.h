#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/internal/Transfer.h"

namespace brenvale {

class SoundStream;

/// A clip being decoded on a thread of its own, a few frames ahead of its player. A looping clip's times
/// run on from one round to the next, for its pictures and its sound alike.
class VideoStream final : private VideoSink {
public:
    struct Order {
        std::string plugin;
        /// The clip is this download, or else this file.
        std::shared_ptr<Transfer> download;
        std::string file;
        bool loop = false;
        /// Where the clip's sound goes; with none it is not decoded. It is finished when the clip has no
        /// sound or comes to its end, and closed when the stream is cancelled.
        std::shared_ptr<SoundStream> sound;
    };

    explicit VideoStream(Order order);
    /// Waits for the thread; cancel it earlier and wait for `hasStopped` to avoid that.
    ~VideoStream() override;

    /// The oldest frame, if it starts no later than `seconds` and its sound has come.
    std::optional<VideoFrame> takeFrame(double seconds);
    /// Whether a frame waits whose sound has come.
    bool hasFrame() const;
    void cancel();

    /// No more frames will come.
    bool hasStopped() const { return stopped_; }
    /// Once it has stopped: empty, or what went wrong.
    const std::string& error() const { return error_; }

private:
    /// Under the lock. The oldest frame is there and its sound has been decoded for as long as the frame
    /// lasts, or the clip has no sound, or none will come before the player takes frames.
    bool hasHeardFrame() const;
    void run();
    std::string decode();
    bool take(VideoFrame frame) override;
    int soundRate() const override;
    void takeSound(VideoSound sound) override;
    void pass(const VideoSound& sound);

    const Order order_;
    mutable std::mutex mutex_;
    std::condition_variable roomMade_;
    std::deque<VideoFrame> frames_;
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> stopped_ = false;
    // Under the lock, since the player asks after them too.
    bool hasSound_ = false;
    /// How far, on the pictures' clock, the pictures have the sound decoded so far: where it ends, less the
    /// lead that the sound may take over them.
    double heardUntil_ = 0;

    // The thread's own until it has stopped.
    std::string error_;
    std::optional<double> timeShift_;
    double lastEnd_ = 0;
    /// Sound that came before the round's first picture, which sets the time shift.
    std::vector<VideoSound> soundAhead_;

    std::thread thread_;
};

}  // namespace brenvale
