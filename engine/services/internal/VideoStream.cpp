#include "engine/services/internal/VideoStream.h"

#include <dlfcn.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/SoundStream.h"
#include "engine/services/Files.h"

namespace brenvale {
namespace {

constexpr std::size_t kFramesAhead = 4;
/// Past the usual few, while the sound has not yet been decoded as far as the pictures.
constexpr std::size_t kMostFramesAhead = 8;
/// How far past a picture's end its sound is decoded before the player is given it: the sound may run ahead
/// of the pictures by the stream's tolerance, and the mixer plays a frame or a device's buffer ahead of them.
constexpr double kSoundLeadSeconds = SoundStream::kToleranceSeconds + 0.05;
/// A damaged time stamp must not freeze the picture for good.
constexpr double kLongestGapSeconds = 5;

class FileSource final : public VideoSource {
public:
    explicit FileSource(const std::string& path) : file_(path, std::ios::binary | std::ios::ate) {
        size_ = file_.tellg();
    }

    int read(std::int64_t offset, std::span<std::uint8_t> into) override {
        file_.clear();
        if (!file_.seekg(offset)) return -1;
        file_.read(reinterpret_cast<char*>(into.data()), std::ssize(into));
        return file_.bad() ? -1 : static_cast<int>(file_.gcount());
    }

    std::int64_t size() override { return size_; }

private:
    std::ifstream file_;
    std::int64_t size_ = -1;
};

/// Null when there is no plug-in. It is never unloaded, so only the first call is slow.
decltype(&brenvaleDecodeVideo) loadDecoder(const std::string& path) {
    void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (plugin == nullptr) return nullptr;
    return reinterpret_cast<decltype(&brenvaleDecodeVideo)>(dlsym(plugin, kDecodeVideoSymbol));
}

}  // namespace

VideoStream::VideoStream(Order order) : order_(std::move(order)), thread_(&VideoStream::run, this) {}

VideoStream::~VideoStream() {
    cancel();
    thread_.join();
}

std::optional<VideoFrame> VideoStream::takeFrame(double seconds) {
    const std::lock_guard lock(mutex_);
    if (!hasHeardFrame() || frames_.front().start > seconds) return std::nullopt;
    VideoFrame frame = std::move(frames_.front());
    frames_.pop_front();
    roomMade_.notify_one();
    return frame;
}

bool VideoStream::hasFrame() const {
    const std::lock_guard lock(mutex_);
    return hasHeardFrame();
}

bool VideoStream::hasHeardFrame() const {
    if (frames_.empty()) return false;
    const VideoFrame& frame = frames_.front();
    return !hasSound_ || stopped_ || frames_.size() >= kMostFramesAhead ||
           frame.start + frame.duration <= heardUntil_;
}

void VideoStream::cancel() {
    if (order_.download) order_.download->cancel();
    if (order_.sound) order_.sound->close();
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
    roomMade_.notify_one();
}

void VideoStream::run() {
    try {
        error_ = decode();
    } catch (const std::exception& failure) {
        error_ = failure.what();
    }
    if (order_.download && !error_.empty()) {
        if (order_.download->isDone() && !order_.download->result().succeeded())
            error_ = order_.download->result().text;
        order_.download->cancel();
    }
    if (order_.sound) order_.sound->finish();
    stopped_ = true;
}

std::string VideoStream::decode() {
    if (!order_.download && !Files::exists(order_.file)) return "there is no such file";
    const auto decodeOnce = loadDecoder(order_.plugin);
    if (decodeOnce == nullptr) return "the video plug-in cannot be loaded";
    std::shared_ptr<VideoSource> source = order_.download;
    if (!source) source = std::make_shared<FileSource>(order_.file);
    do {
        timeShift_.reset();
        soundAhead_.clear();
        if (const char* error = decodeOnce(*source, *this)) return error;
        if (order_.sound && !hasSound_) order_.sound->finish();
        // All of the round's sound has come, though it may end before its pictures do.
        const std::lock_guard lock(mutex_);
        heardUntil_ = std::max(heardUntil_, lastEnd_);
    } while (order_.loop && !cancelled_);
    return {};
}

bool VideoStream::take(VideoFrame frame) {
    if (!timeShift_) timeShift_ = lastEnd_ - frame.start;
    frame.start = std::min(frame.start + *timeShift_, lastEnd_ + kLongestGapSeconds);
    frame.duration = std::min(frame.duration, kLongestGapSeconds);
    lastEnd_ = frame.start + frame.duration;
    for (const VideoSound& sound : soundAhead_) pass(sound);
    soundAhead_.clear();

    std::unique_lock lock(mutex_);
    // The sound comes in the file beside the pictures, a little before or after them. It is decoded at least
    // as far, and the player is given no picture before its sound, so that when this thread falls behind the
    // sound does not run dry while the pictures still move.
    const bool soundBehind = hasSound_ && heardUntil_ < lastEnd_ && frames_.size() < kMostFramesAhead;
    roomMade_.wait(lock, [&] { return cancelled_ || frames_.size() < kFramesAhead || soundBehind; });
    if (cancelled_) return false;
    frames_.push_back(std::move(frame));
    return true;
}

int VideoStream::soundRate() const {
    return order_.sound ? SoundStream::kSampleRate : 0;
}

void VideoStream::takeSound(VideoSound sound) {
    {
        const std::lock_guard lock(mutex_);
        hasSound_ = true;
    }
    if (timeShift_) {
        pass(sound);
    } else {
        soundAhead_.push_back(std::move(sound));
    }
}

void VideoStream::pass(const VideoSound& sound) {
    const std::span<const float> samples = sound.samples;
    std::vector<StereoFrame> frames(samples.size() / 2);
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = {samples[2 * i], samples[2 * i + 1]};
    const double start = std::min(sound.start + *timeShift_, lastEnd_ + kLongestGapSeconds);
    order_.sound->write(frames, start);
    const std::lock_guard lock(mutex_);
    const double end = start + static_cast<double>(frames.size()) / SoundStream::kSampleRate;
    heardUntil_ = std::max(heardUntil_, end - kSoundLeadSeconds);
}

}  // namespace brenvale
