/*
 * Bakes recipes and scores written as strings, decodes the waves back into samples and checks
 * peak, pitch, length and the joins of loops. Recipes come out with one sample a frame and scores
 * with two, so expected sizes for scores are doubled.
 */
#include <gtest/gtest.h>

#include "engine/content/internal/BakedFormat.h"
#include "tools/baker/sound/Recipe.h"
#include "tools/baker/sound/Score.h"

namespace brenvale::baker {
namespace {

Signal samplesOf(const std::string& wave) {
    const std::span<const std::int16_t> data = baked::decodeWave(wave).value().data;
    Signal signal(data.begin(), data.end());
    amplify(signal, 1.0 / INT16_MAX);
    return signal;
}

Signal mix(const std::string& recipe, int variant = 0) {
    // A new orchestra for each mix, so no sound is left over from an earlier one.
    Orchestra orchestra;
    return samplesOf(bakeRecipe(recipe, variant, orchestra));
}

double pitchAround(const Signal& signal, double time) {
    constexpr double kWindow = 0.2;
    int crossings = 0;
    // Counts upward zero crossings, one per cycle: 440 Hz gives 88 in 0.2 s. One crossing more or
    // less moves the result by 5 Hz, hence the tolerance of 6 in the tests. Silence gives 0.
    for (std::size_t frame = framesIn(time - kWindow / 2); frame < framesIn(time + kWindow / 2); ++frame)
        crossings += signal.at(frame) < 0 && signal.at(frame + 1) >= 0;
    return crossings / kWindow;
}

TEST(Recipe, ReachesItsPeakAndStartsAndEndsInSilence) {
    for (const std::string layers : {"tone square pitch=90 shape=hold attack=0",
                                     "noise brown for=2\nlength 0.1", "drum snare drive=4\nreverb 0.5"}) {
        const Signal signal = mix("peak -12\n" + layers);
        EXPECT_NEAR(peakOf(signal), amplitudeOf(-12), 0.001) << layers;
        EXPECT_EQ(signal.front(), 0) << layers;
        EXPECT_EQ(signal.back(), 0) << layers;
    }
}

TEST(Recipe, SweepsOffsetsAndVariantsSetThePitch) {
    const std::string recipe = "variants 3 spread=12\ntone sine pitch=A3>A5 at=1 for=2 shape=hold";
    // The layer starts at 1 s, so nothing sounds yet at 0.5 s.
    EXPECT_EQ(pitchAround(mix(recipe, 1), 0.5), 0);
    // At 2 s the sweep is halfway from 220 to 880 Hz, and equal ratios put its middle at 440.
    // Variant 1 of 0 to 2 is unshifted; variant 2 is an octave higher.
    EXPECT_NEAR(pitchAround(mix(recipe, 1), 2), 440, 6);
    EXPECT_NEAR(pitchAround(mix(recipe, 2), 2), 880, 6);
}

TEST(Recipe, ALoopIsExactAndHasNoSeam) {
    // None of the rates fits 0.5 s in whole cycles, and the last layer runs to 0.7 s, so its final
    // 0.2 s must wrap round to the start.
    const Signal signal =
        mix("loop 0.5\nreverb 0.3\n"
            "tone sine pitch=61.3 vibrato=1 vibrato-rate=3.3 tremolo=0.5 tremolo-rate=4.7\n"
            "noise brown lowpass=100\n"
            "tone sine pitch=83 at=0.4 for=0.3 shape=swell");
    ASSERT_EQ(signal.size(), framesIn(0.5));
    EXPECT_NEAR(signal.front(), signal.back(), 0.01);
}

/// The cache would hide any dependence on what was baked before.
TEST(Recipe, ComesOutTheSameWhateverWasPlayedBefore) {
    const std::string recipe = "note woodblock pitch=C4,E4+G4 step=0.05~0.1\nnoise white";
    Orchestra orchestra;
    const std::string first = bakeRecipe(recipe, 0, orchestra);
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole waves.
    EXPECT_TRUE(first != bakeRecipe(recipe, 1, orchestra));
    EXPECT_TRUE(first == bakeRecipe(recipe, 0, orchestra));
}

TEST(Score, ALoopEndsOnItsLastBarLineAndItsTailRingsIntoTheStart) {
    const std::string header = "X:1\n%%bake loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\n";
    Orchestra orchestra;
    // abc2midi changes tempo one tick late.
    EXPECT_NEAR(samplesOf(bakeScore(header + "CDEF|[Q:1/4=240]Gzzz|", orchestra)).size(), 2 * framesIn(3),
                2 * framesIn(0.001));
    // The bar opens with three rests, so sound at the start can only be the tail of the final C.
    Signal ringing = samplesOf(bakeScore(header + "zzzC|", orchestra));
    EXPECT_EQ(ringing.size(), 2 * framesIn(2));
    ringing.resize(framesIn(0.1));
    EXPECT_GT(peakOf(ringing), 0.005);
}

}  // namespace
}  // namespace brenvale::baker
