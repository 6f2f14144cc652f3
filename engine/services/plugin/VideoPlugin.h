#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"

// What the engine and its video plug-in know of each other. The plug-in opens no file and no connection
// itself: it only sees the bytes that the engine gives it.
namespace brenvale {

/// The bytes of a clip. Both calls may wait for them to arrive.
class VideoSource {
public:
    virtual ~VideoSource() = default;

    /// How many bytes were read: 0 at the end, negative after a failure.
    virtual int read(std::int64_t offset, std::span<std::uint8_t> into) = 0;
    /// Negative after a failure.
    virtual std::int64_t size() = 0;
};

struct VideoFrame {
    int width = 0;
    int height = 0;
    /// From the top row down.
    std::vector<Color32> pixels;
    /// Seconds. The clip's length is 0 when its file does not give one.
    double start = 0;
    double duration = 0;
    double clipLength = 0;
};

/// A stretch of a clip's sound.
struct VideoSound {
    /// Interleaved left and right, at the rate that the sink asked for, full scale at 1.
    std::vector<float> samples;
    /// Seconds, on the same clock as the pictures.
    double start = 0;
};

class VideoSink {
public:
    virtual ~VideoSink() = default;

    /// May wait for room. False asks the decoder to stop.
    virtual bool take(VideoFrame frame) = 0;
    /// The frames a second of stereo in which the sink takes the clip's sound, or 0 to leave it undecoded.
    virtual int soundRate() const = 0;
    /// Between the pictures, in the file's order, when the clip has sound and the sink asked for it.
    virtual void takeSound(VideoSound sound) = 0;
};

inline constexpr const char* kDecodeVideoSymbol = "brenvaleDecodeVideo";

/// Decodes a clip once, from start to end. Gives null, or a static text that says what went wrong.
extern "C" const char* brenvaleDecodeVideo(VideoSource& source, VideoSink& sink);

}  // namespace brenvale
