/*
 * Checks when a player counts as playing, by running frames of a test world and timing them
 * against the real clock. The tone lasts one second, so the expected times follow from the pitch
 * and the place in the clip.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"
#include "tests/support/WorldTest.h"
#include "tests/support/testTone.h"

namespace brenvale {
namespace {

struct AudioPlayerTest : WorldTest {
    Ref<AudioPlayer> player = makeNode("Player").add<AudioPlayer>(testTone(1));

    double secondsUntilSilent() const {
        // Gives up after ten seconds, so a sound that never ends fails the test instead of hanging
        // it.
        const double start = Time::realNow();
        while (player->isPlaying() && Time::realNow() < start + 10) runFrames();
        return Time::realNow() - start;
    }
};

TEST_F(AudioPlayerTest, EndsAtThePitchScaledLengthInRealTimeWithNoSoundCard) {
    Time::setScale(0);
    player->setPitch(2).play();
    EXPECT_NEAR(secondsUntilSilent(), 0.5, 0.02);

    player->setPitch(1).play();
    runSeconds(0.5);
    player->setPitch(0.25f);
    // Half of the tone is left, and at a quarter of the speed it takes 0.5 / 0.25 = 2 seconds.
    EXPECT_NEAR(secondsUntilSilent(), 2, 0.02);

    player->setLoop(true).resume();
    EXPECT_FALSE(player->isPlaying()) << "a sound that is over stays over";
}

TEST_F(AudioPlayerTest, APauseKeepsThePlaceAndALoopTurnedOffFinishesItsRound) {
    player->setLoop(true).play();
    runSeconds(2.25);
    player->pause();
    EXPECT_FALSE(player->isPlaying());
    runSeconds(3.5);
    player->resume();
    // After 2.25 seconds the loop is 0.25 into its third round, and the 3.5 seconds of pause add
    // nothing.
    EXPECT_NEAR(player->time(), 0.25, 0.02);
    player->setLoop(false);
    EXPECT_NEAR(secondsUntilSilent(), 0.75, 0.02);
}

TEST_F(AudioPlayerTest, IsSilentWhileHiddenOrWithoutAClip) {
    player->play();
    player->node().setActive(false);
    EXPECT_FALSE(player->isPlaying());
    player->setPlayOnEnable(true).play();
    EXPECT_FALSE(player->isPlaying());
    player->node().setActive(true);
    EXPECT_TRUE(player->isPlaying());
    player->setClip({}).play();
    EXPECT_FALSE(player->isPlaying());
    // Playing the same clip again adds no second entry, and neither does the empty clip.
    EXPECT_EQ(Audio::clipsPlayed().size(), 1U);
}

TEST_F(AudioPlayerTest, WildSettingsAreClampedOrIgnored) {
    player->setVolume(1.5f).setVolume(NAN).setPitch(-1).setPitch(NAN);
    EXPECT_EQ(player->volume(), 1);
    EXPECT_EQ(player->pitch(), 0);
}

}  // namespace
}  // namespace brenvale
