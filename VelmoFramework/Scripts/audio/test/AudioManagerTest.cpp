/*
 * Checks the channels, the collision sound and the motion-driven loop in a test world. The tests
 * ask for sounds through the free Play or a component, let time pass where needed, and read the
 * outcome from the manager's players.
 */
#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/audio/SuonoCollisione.h"
#include "VelmoFramework/Scripts/audio/SuonoVariaConVelocita.h"
#include "engine/audio/Audio.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "tests/support/WorldTest.h"
#include "tests/support/testTone.h"

namespace brenvale {
namespace {

struct AudioManagerTest : WorldTest {
    // The lengths differ so that `breve` is over after a run of 0.2 seconds while `lungo` still
    // plays.
    const AudioClip breve = testTone(0.1f);
    const AudioClip lungo = testTone(2);
    const AudioClip nuovo = testTone(1);
    Ref<AudioManager> manager = makeNode("Audio").add<AudioManager>();

    // `at` throws for a missing channel, so a wrong number fails the test rather than reading
    // outside the vector.
    AudioPlayer& canale(std::size_t numero) const { return *manager->canali.at(numero); }
};

TEST_F(AudioManagerTest, AFullSetOfChannelsDropsASoundUntilOneFallsIdle) {
    // Each call names channel 0 but takes the first idle one, so the seventh sound, `breve`, lands
    // on channel 6.
    for (int i = 0; i < 16; ++i) Play(i == 6 ? breve : lungo);
    Play(nuovo);
    // Only `breve` and `lungo` have been played: the seventeenth request was dropped.
    EXPECT_EQ(Audio::clipsPlayed().size(), 2U);

    runSeconds(0.2);
    Play(nuovo);
    EXPECT_EQ(canale(6).clip(), nuovo);

    manager->limitaSuoniContemporanei = false;
    // Channel 6 was filled again above, so no channel is idle and the sound has to cut the named
    // one.
    Play(breve, 1, 0, 1, 3);
    EXPECT_EQ(canale(3).clip(), breve) << "with the limit off the named channel is cut";
}

TEST_F(AudioManagerTest, WaitingLooksAtTheNamedChannelButPlaysOnTheFirstIdleOne) {
    // Channel 40 is clamped to 15, and the last argument keeps the sound from moving to an idle
    // channel.
    Play(lungo, 1, 0, 1, 40, false, false);
    EXPECT_TRUE(manager->IsChannelPlaying(15));
    // Dropped because channel 15 is busy, though channel 0 is free.
    Play(nuovo, 1, 0, 1, 40, true);
    EXPECT_FALSE(manager->IsChannelPlaying(0));
    // Channel 5 is idle, so the wait lets the sound through, and it then plays on channel 0, the
    // first idle one.
    Play(nuovo, 1, 0, 1, 5, true);
    EXPECT_TRUE(manager->IsChannelPlaying(0));
    EXPECT_FALSE(manager->IsChannelPlaying(5));

    EXPECT_FALSE(manager->IsChannelPlaying(16));
    EXPECT_EQ(takeWarnings("AUDIO MANAGER: Non esiste il canale numero 16"), 1);
}

TEST_F(AudioManagerTest, AnArrayIsDrawnFromAndThePitchSpreadsBothWays) {
    Play(std::vector<AudioClip>());
    const AudioClip suoni[] = {breve, lungo, nuovo};
    std::vector<float> pitch;
    for (int i = 0; i < 200; ++i) {
        // Staying on channel 0 and cutting the sound before it makes that player's pitch the one
        // just drawn.
        Play(suoni, 1, 0.1f, 1, 0, false, false);
        pitch.push_back(canale(0).pitch());
    }
    // The empty array added nothing, and 200 draws make it all but certain that each of the three
    // clips came up.
    EXPECT_EQ(Audio::clipsPlayed().size(), 3U);
    EXPECT_NEAR(std::ranges::min(pitch), 0.9, 0.01);
    EXPECT_NEAR(std::ranges::max(pitch), 1.1, 0.01);
}

TEST_F(AudioManagerTest, ACollisionSoundsAsLoudAsItsImpactIsFast) {
    makeNode("Post").at({3, 0, 0}).add<CircleCollider2D>();
    build([&](Node& ball) {
        ball.add<CircleCollider2D>();
        ball.add<SuonoCollisione>()->suoni = {lungo};
        ball.add<Body2D>()->setGravityScale(0).setVelocity({20, 0});
    });
    runSeconds(0.5);
    EXPECT_TRUE(canale(0).isPlaying());
    // A speed of 20 on the scale from 0 to 100 gives a volume of 0.2.
    EXPECT_NEAR(canale(0).volume(), 0.2, 0.005);
    // A second busy channel would mean that one impact had sounded twice.
    EXPECT_FALSE(canale(1).isPlaying());
}

TEST_F(AudioManagerTest, AnImpactMustPassTheThresholdTheTagsAndTheLayers) {
    const Ref<SuonoCollisione> suono = makeNode("Ball").add<SuonoCollisione>();
    suono->suoni = {lungo};
    const Node& muro = makeNode("Wall").tagged("Muro").onLayer(Layer{4});
    const auto suona = [&](float velocita) {
        // Stopped first, so that the result tells of this impact alone and the sound finds channel
        // 0 idle again.
        canale(0).stop();
        suono->Impatto(velocita, muro);
        return canale(0).isPlaying();
    };
    EXPECT_FALSE(suona(0.04f));
    // The threshold itself is heard: only speeds below 0.05 are refused.
    EXPECT_TRUE(suona(0.05f));
    suono->usaTag = true;
    // The filter is on while its list is still empty, so no tag passes.
    EXPECT_FALSE(suona(50));
    suono->tagConsentite.tag = {"Palla", "Muro"};
    EXPECT_TRUE(suona(50));
    suono->usaLayer = true;
    EXPECT_FALSE(suona(50));
    suono->layerConsentiti = Layer{4};
    suono->modificatoreVolume = 0.5f;
    EXPECT_TRUE(suona(150));
    // Speed 150 maps to 1.5, beyond the volume for 100, and the factor of 0.5 halves it.
    EXPECT_FLOAT_EQ(canale(0).volume(), 0.75f);
}

TEST_F(AudioManagerTest, ALoopFollowsItsTargetsMotionOneFrameLate) {
    Node& car = build([](Node& node) { node.add<SuonoVariaConVelocita>()->pitch = true; });
    const Ref<AudioPlayer> motore = car.get<AudioPlayer>();
    const auto drive = [&](int frames, float unitsPerFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            car.moveBy({unitsPerFrame, 0, 0});
            runFrames();
        }
    };
    // In its first frame the loop still counts its target as at rest, so the volume has not moved
    // yet.
    drive(1, 1);
    EXPECT_EQ(motore->volume(), 0);
    drive(60, 1);
    // One unit a frame is half of the 2 that give full intensity: volume 0.5, and pitch 1, midway
    // between 0.8 and 1.2.
    EXPECT_NEAR(motore->volume(), 0.5, 0.001);
    EXPECT_NEAR(motore->pitch(), 1, 0.001);
    // Nine units a frame is far beyond the 2 for full intensity, yet the pitch must stop at its
    // maximum.
    drive(60, 9);
    EXPECT_NEAR(motore->pitch(), 1.2, 0.001);
    drive(60, 0);
    EXPECT_NEAR(motore->volume(), 0, 0.001);
    EXPECT_NEAR(motore->pitch(), 0.8, 0.001);
}

}  // namespace
}  // namespace brenvale
