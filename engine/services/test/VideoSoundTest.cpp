#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixRecorder.h"
#include "engine/services/VideoPlayer.h"
#include "tests/support/HeardSide.h"
#include "tests/support/WorldTest.h"
#include "tools/stand-in-server/StandInServer.h"

namespace brenvale {
namespace {

/// The tone clip is silent for the first second of each round and holds a tone at half of full scale in the
/// second. The sound may stray from the pictures by a few hundredths of a second, so the edges are left out.
constexpr double kRoundSeconds = 2;
constexpr double kEdgeSeconds = 0.06;
constexpr float kTonePeak = 0.5F;

class VideoSound : public WorldTest {
public:
    /// One frame, and what the mix played in it.
    HeardSide frame() {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The decoder's time.
        recorder.clear();
        world().advance(kFrame);
        recorder.advance(kFrame);
        return {recorder.samples(), HeardSide::kLeft};
    }

    /// Frames while the pictures play on for `seconds`; false when one is not heard as the clip's time says.
    /// Where the pictures stand still for want of a picture, the sound waits for them, so neither that frame
    /// nor the next is judged.
    bool playsInStep(double seconds) {
        const double until = video->time() + seconds;
        bool wasMoving = true;
        int judged = 0;
        for (int frames = 0; video->time() < until && frames < 10 * seconds / kFrame; ++frames) {
            const double before = video->time();
            const float peak = frame().peak();
            const bool moving = video->time() - before > 0.9 * kFrame;
            const double at = std::fmod(video->time(), kRoundSeconds);
            const bool edge = std::abs(at - 1) < kEdgeSeconds || at < kEdgeSeconds || at > 2 - kEdgeSeconds;
            const bool judge = moving && wasMoving && !edge;
            wasMoving = moving;
            if (!judge) continue;
            ++judged;
            if ((at > 1) != (peak > kTonePeak * 0.8F)) {
                ADD_FAILURE() << "at " << video->time() << " s of the clip the mix peaks at " << peak;
                return false;
            }
        }
        return video->time() >= until && judged > seconds / kFrame / 2;
    }

    bool staysSilent(int frames) {
        frame();  // The fade.
        float loudest = 0;
        for (int i = 0; i < frames; ++i) loudest = std::max(loudest, frame().peak());
        return loudest == 0;
    }

    MixRecorder recorder;
    const Ref<AudioPlayer> speaker = makeNode("Speaker").add<AudioPlayer>();
    const Ref<VideoPlayer> video = makeNode("Video").add<VideoPlayer>();
};

TEST_F(VideoSound, KeepsToThePicturesThroughPausesAndLoopsAndStopsWithThem) {
    // The WebM's sound starts a little before its pictures.
    for (const char* clip : {"tone.mp4", "tone.webm"}) {
        SCOPED_TRACE(clip);
        video->setClip(StandInServer::samples() + "/" + clip).setLoop(true).setAudioOutput(speaker).play();
        ASSERT_TRUE(playsInStep(1.5));

        video->pause();
        EXPECT_TRUE(staysSilent(30));
        video->play();
        EXPECT_TRUE(playsInStep(1.5)) << "across the end of a round";

        speaker->pause();
        EXPECT_TRUE(staysSilent(20));
        speaker->resume();
        EXPECT_TRUE(playsInStep(6)) << "after the pictures ran on without their sound, and for three rounds";

        video->stop();
        EXPECT_TRUE(staysSilent(5));
        EXPECT_FALSE(speaker->isPlaying());
    }
}

TEST_F(VideoSound, AClipWithoutSoundPlaysToItsEndInSilence) {
    video->setClip(StandInServer::samples() + "/small.mp4").setAudioOutput(speaker).play();
    float loudest = 0;
    for (int frames = 0; !video->hasEnded() && frames < 3000; ++frames)
        loudest = std::max(loudest, frame().peak());
    EXPECT_TRUE(video->hasEnded());
    EXPECT_NEAR(video->time(), 4, 0.05);
    EXPECT_EQ(loudest, 0);
    EXPECT_FALSE(speaker->isPlaying());
}

}  // namespace
}  // namespace brenvale
