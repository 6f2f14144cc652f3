#include <chrono>
#include <numbers>
#include <thread>
#include <vector>

#include "app/services/VideoStreaming.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixRecorder.h"
#include "engine/audio/Mixer.h"
#include "engine/services/VideoPlayer.h"
#include "tests/support/HeardSide.h"
#include "tests/support/WorldTest.h"
#include "tools/stand-in-server/StandInServer.h"

namespace brenvale {
namespace {

/// The tone clips hold a 1000 Hz tone at half of full scale from their first second on: the mono MP4 on
/// both sides, the stereo WebM on the left and at half that on the right.
constexpr double kToneHertz = 1000;
constexpr float kToneRms = 0.5F / std::numbers::sqrt2_v<float>;

struct Case {
    const char* clip;
    bool usaAudio;
    float masterVolume;
    float left;
    float right;
};

/// Where the waves rise through zero.
std::vector<std::size_t> risesThroughZero(const HeardSide& heard) {
    std::vector<std::size_t> rises;
    for (std::size_t i = 1; i < heard.values.size(); ++i) {
        if (heard.values[i - 1] < 0 && heard.values[i] >= 0) rises.push_back(i);
    }
    return rises;
}

class VideoStreamingSound : public WorldTest {
public:
    /// One frame; false when the pictures stood still in it, waiting for the decoder.
    bool frame(const VideoPlayer& video) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The decoder's time.
        const double before = video.time();
        world().advance(kFrame);
        recorder.advance(kFrame);
        return video.time() - before > 0.9 * kFrame;
    }

    struct Heard {
        std::vector<std::int16_t> samples;
        double leftHertz = 0;
    };

    /// Half a second of the mix in which the pictures kept moving, and the frames after a wait left out,
    /// since the sound waits with the pictures. The pitch is found from the waves within each frame: where
    /// frames were left out, the seam between two kept ones would count as a wave.
    Heard listen(const VideoPlayer& video) {
        Heard heard;
        int waves = 0;
        std::size_t span = 0;
        bool wasMoving = true;
        for (int frames = 0, kept = 0; kept < 30 && frames < 3000; ++frames) {
            recorder.clear();
            const bool moving = frame(video);
            const bool keep = moving && wasMoving;
            wasMoving = moving;
            if (!keep) continue;
            ++kept;
            heard.samples.insert(heard.samples.end(), recorder.samples().begin(), recorder.samples().end());
            const std::vector<std::size_t> rises =
                risesThroughZero(HeardSide(recorder.samples(), HeardSide::kLeft));
            if (rises.size() < 2) continue;
            waves += static_cast<int>(rises.size()) - 1;
            span += rises.back() - rises.front();
        }
        heard.leftHertz =
            span > 0 ? waves * static_cast<double>(Mixer::kSampleRate) / static_cast<double>(span) : 0;
        return heard;
    }

    MixRecorder recorder;
};

TEST_F(VideoStreamingSound, TheClipsToneComesThroughTheMixerAtItsLevelOrNotAtAll) {
    const Case cases[] = {
        {"tone.mp4", true, 1, kToneRms, kToneRms},
        {"tone.mp4", true, 0.5F, kToneRms / 2, kToneRms / 2},
        {"tone.webm", true, 1, kToneRms, kToneRms / 2},
        {"tone.mp4", false, 1, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.clip) + (test.usaAudio ? "" : " without its sound") +
                     " at master volume " + std::to_string(test.masterVolume));
        Audio::setMasterVolume(test.masterVolume);
        Ref<VideoStreaming> video;
        Node& root = build([&](Node& node) {
            node.add<AudioPlayer>();
            video = node.add<VideoStreaming>();
            video->usaAudio = test.usaAudio;
            video->videoPlayer->setClip(StandInServer::samples() + "/" + test.clip).setLoop(true);
        });
        for (int frames = 0; video->videoPlayer->time() < 1.1 && frames < 3000; ++frames)
            frame(*video->videoPlayer);
        ASSERT_GE(video->videoPlayer->time(), 1.1);

        const Heard heard = listen(*video->videoPlayer);
        EXPECT_LT(video->videoPlayer->time(), 2) << "the tone ends with the round";
        const HeardSide left(heard.samples, HeardSide::kLeft);
        const HeardSide right(heard.samples, HeardSide::kRight);
        EXPECT_NEAR(left.rms(), test.left, 0.01);
        EXPECT_NEAR(right.rms(), test.right, 0.01);
        if (test.usaAudio) {
            EXPECT_NEAR(heard.leftHertz, kToneHertz, 5);
        }
        EXPECT_EQ(video->audioSource->isPlaying(), test.usaAudio);
        root.destroy();
        runFrames();
    }
}

}  // namespace
}  // namespace brenvale
