/*
 * Listens to the mix itself: players feed a MixRecorder, whose samples are turned into a Signal
 * and measured for level, pitch and sudden jumps. Time in the mix passes through recorder.advance,
 * so a test sets up its sounds, advances, and then looks at what was recorded. Calling listen
 * discards the earlier recording, so anything to be checked about the moment of a change must be
 * read before it.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixRecorder.h"
#include "engine/audio/Mixer.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "tests/support/WorldTest.h"
#include "tests/support/testTone.h"

namespace brenvale {
namespace {

/// The left channel of a stretch of the mix, in shares of full scale.
struct Signal {
    std::vector<float> values;

    // Needs at least one value, since the largest of an empty range is undefined.
    float peak() const { return std::max(std::ranges::max(values), -std::ranges::min(values)); }

    // A click shows up as a large jump between neighbouring samples, while a smooth wave moves in
    // small steps.
    float largestStep() const {
        float largest = 0;
        for (std::size_t i = 1; i < values.size(); ++i) {
            largest = std::max(largest, std::abs(values[i] - values[i - 1]));
        }
        return largest;
    }

    // Counts the upward zero crossings, one for each cycle of a plain tone, and scales them to one
    // second.
    double hertz() const {
        double cycles = 0;
        for (std::size_t i = 1; i < values.size(); ++i) cycles += values[i - 1] < 0 && values[i] >= 0 ? 1 : 0;
        return cycles * Mixer::kSampleRate / static_cast<double>(values.size());
    }
};

struct MixTest : WorldTest {
    MixRecorder recorder;

    static Ref<AudioPlayer> loop(AudioClip clip) {
        const Ref<AudioPlayer> player = makeNode("Player").add<AudioPlayer>(clip);
        player->setLoop(true).play();
        return player;
    }

    Signal recorded() const {
        Signal signal;
        // Left and right samples alternate, so a step of two keeps to the left channel. Dividing
        // by 32768 maps the lowest sample to exactly -1.
        for (std::size_t i = 0; i < recorder.samples().size(); i += 2) {
            signal.values.push_back(static_cast<float>(recorder.samples()[i]) / 32768);
        }
        return signal;
    }

    /// Lets the last change settle, then listens for a second.
    Signal listen() {
        recorder.advance(0.02);
        recorder.clear();
        recorder.advance(1);
        return recorded();
    }
};

TEST_F(MixTest, PitchVolumeMuteAndMasterVolumeActOnASoundInProgress) {
    const Ref<AudioPlayer> player = loop(testTone(1, 400, 0.5f));
    EXPECT_NEAR(listen().hertz(), 400, 2);
    EXPECT_NEAR(recorded().peak(), 0.5, 0.002);

    player->setPitch(1.37f).setVolume(0.5f);
    Audio::setMasterVolume(0.5f);
    EXPECT_NEAR(listen().hertz(), 548, 2);
    // The pitch makes 400 * 1.37 = 548 hertz, and the three factors of the level make 0.5 * 0.5 *
    // 0.5 = 0.125.
    EXPECT_NEAR(recorded().peak(), 0.125, 0.002);

    player->setMute(true);
    EXPECT_EQ(listen().peak(), 0);
}

TEST_F(MixTest, AStereoClipAtAnotherRateKeepsItsSidesAndItsLength) {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < 2205; ++frame) samples.insert(samples.end(), {1000, -2000});
    makeNode("Player").add<AudioPlayer>(AudioClip::fromSamples("sides", samples, 2, 22050))->play();
    // The 2205 frames at 22050 a second last 0.1 seconds, so this stops just before the end, and
    // the next advance goes just past it.
    recorder.advance(0.095);
    EXPECT_EQ(recorder.samples().last(2)[0], 1000);
    EXPECT_EQ(recorder.samples().last(2)[1], -2000);
    recorder.advance(0.01);
    EXPECT_EQ(recorder.samples().back(), 0);
}

TEST_F(MixTest, AnOverloadStaysUnderMinusOneDecibelUnclippedAndTheLevelComesBack) {
    loop(testTone(1, 100, 0.25f));
    recorder.advance(0.1);
    const AudioClip loud = testTone(0.3f, 100, 1);
    // Sixteen full-scale tones on top of the quiet one could add up to about sixteen times full
    // scale. They last 0.3 seconds, so they are over when the level is measured again below.
    for (int i = 0; i < 16; ++i) makeNode("Loud").add<AudioPlayer>(loud)->play();
    recorder.advance(0.25);
    // Minus one decibel is a factor of about 0.891. The lower bound makes sure that the mix is not
    // simply turned far down.
    EXPECT_LT(recorded().peak(), 0.891f);
    EXPECT_GT(recorded().peak(), 0.8f);
    EXPECT_LT(recorded().largestStep(), 0.1f);

    recorder.advance(1);
    EXPECT_NEAR(listen().peak(), 0.25, 0.002);
}

TEST_F(MixTest, NothingThatCutsASoundClicks) {
    using Cut = void (*)(AudioPlayer&);
    const Cut cuts[] = {
        [](AudioPlayer& player) { player.stop(); },
        [](AudioPlayer& player) { player.pause(); },
        [](AudioPlayer& player) { player.setVolume(0); },
        [](AudioPlayer& player) { player.node().destroy(); },
    };
    for (const Cut cut : cuts) {
        const Ref<AudioPlayer> player = loop(testTone(1, 50, 0.8f));
        // At 50 hertz, 0.105 seconds are 5.25 cycles. A cut without a fade would jump by about 0.8
        // here, far above the limit below.
        recorder.advance(0.105);  // At a crest of the wave.
        cut(*player);
        runFrames();
        recorder.advance(0.05);
        EXPECT_LT(recorded().largestStep(), 0.01f);
        EXPECT_EQ(listen().peak(), 0);
    }
}

TEST_F(MixTest, TheWavHoldsEveryFrameRecorded) {
    loop(testTone(1));
    for (int frame = 0; frame < 144; ++frame) recorder.advance(1.0 / 144);
    const std::size_t bytes = recorder.samples().size_bytes();
    // A stereo frame of 16-bit samples takes 4 bytes, so the 144 short steps may be off by one
    // frame in total, not by one each.
    EXPECT_NEAR(static_cast<double>(bytes), Mixer::kSampleRate * 4, 4);

    const std::string path = Application::persistentDataFolder() + "/mix.wav";
    ASSERT_TRUE(recorder.writeWav(path));
    const std::string wav = Files::read(path).value();
    EXPECT_EQ(wav.size(), 44 + bytes);
    // The length is passed because the text contains zero bytes, at which it would otherwise end.
    EXPECT_EQ(wav.substr(8, 32),
              std::string("WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data", 32));
}

}  // namespace
}  // namespace brenvale
