/*
 * Checks fades, replaced operations, callbacks, pauses and missing tracks on the music manager's
 * own player. Two named tones serve as tracks, and a counting callback shows how many operations
 * or level changes reported their end.
 */
#include "VelmoFramework/Scripts/audio/MusicManager.h"
#include "engine/scene/Resources.h"
#include "tests/support/WorldTest.h"
#include "tests/support/testTone.h"

namespace brenvale {
namespace {

struct MusicManagerTest : WorldTest {
    const AudioClip menu = testTone(1);
    const AudioClip altra = testTone(2);
    // Must be declared before `player`, which is initialised from it.
    Ref<MusicManager> musica = MusicManager::Instance();
    Ref<AudioPlayer> player = musica->audioSource;
    int chiamate = 0;
    Action conta = [this] { ++chiamate; };

    MusicManagerTest() {
        resources().add("Menu", menu);
        resources().add("Altra", altra);
    }

    void suonaMenu() const {
        musica->Play("Menu");
        // Play waits for its resource over frames, so the track is not on the player as soon as
        // the call returns.
        runFrames(2);
    }
};

TEST_F(MusicManagerTest, ATrackFadesInToTheLevelInRealTimeAndLoops) {
    // Game time stands still, so the fade can only move if it runs on real time.
    Time::setScale(0);
    musica->ImpostaVolumeMassimo(0.4f);
    EXPECT_EQ(player->volume(), 0);
    musica->Play("Menu", 1, conta);
    runSeconds(0.5);
    // Halfway through a fade of 1 second to 0.4. The tolerance leaves room for the frames spent on
    // loading.
    EXPECT_NEAR(player->volume(), 0.2, 0.02);
    musica->ImpostaVolumeMassimo(0.9f);
    EXPECT_EQ(chiamate, 0);
    runSeconds(2);
    EXPECT_FLOAT_EQ(player->volume(), 0.4f) << "a level set during a fade-in waits for the next play";
    EXPECT_TRUE(player->isPlaying() && musica->isPlaying && !musica->isAzioneInCorso);
    EXPECT_EQ(chiamate, 1);
}

TEST_F(MusicManagerTest, AReplacedStopOrChangeDoesNotSilenceTheNewerTrack) {
    for (const bool cambio : {false, true}) {
        suonaMenu();
        cambio ? musica->CambiaTraccia("Menu", 2, 0, false, conta) : musica->Stop(2, false, conta);
        runSeconds(0.5);
        musica->Play("Altra", 0.5f);
        // At 60 frames a second this is 3 seconds, past the end of the replaced 2 second fade. A
        // late step of the old fade would show as a drop in volume.
        for (int frame = 0; frame < 180; ++frame) {
            const float prima = player->volume();
            runFrames();
            ASSERT_GE(player->volume(), prima);
        }
        EXPECT_EQ(player->clip(), altra);
        EXPECT_TRUE(player->isPlaying());
        EXPECT_EQ(player->volume(), 1);
        EXPECT_EQ(chiamate, 0);
    }
}

TEST_F(MusicManagerTest, AnOperationStartedByACallbackCanBeReplacedInTurn) {
    // With no fade the stop ends inside this call, and its callback starts the play before Stop
    // returns. The manager must then remember the play, or the next Stop would have nothing to end
    // and the track would start after all.
    musica->Stop(0, false, [this] { musica->Play("Menu", 1); });
    EXPECT_TRUE(musica->isAzioneInCorso);
    musica->Stop();
    runSeconds(2);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MusicManagerTest, AChangeFadesTheOldTrackOutBeforeTheNewOneStarts) {
    suonaMenu();
    musica->CambiaTraccia("Altra", 1, 0, true, conta);
    runSeconds(0.9);
    EXPECT_EQ(player->clip(), menu);
    // After 0.9 of the 1 second fade about a tenth of the volume is left.
    EXPECT_LT(player->volume(), 0.2f);
    runSeconds(0.3);
    EXPECT_EQ(player->clip(), altra);
    EXPECT_EQ(player->volume(), 1);
    EXPECT_EQ(chiamate, 1);
}

TEST_F(MusicManagerTest, APauseKeepsThePlaceAndOutlastsALevelFade) {
    suonaMenu();
    // This 2 second fade is overtaken by the pause. When its wait ends it must not raise the
    // volume to 0.5 again, but its callback still comes.
    musica->ImpostaVolumeMassimo(0.5f, 2, conta);
    musica->TogglePausa(0.25f);
    runSeconds(3);
    EXPECT_TRUE(musica->isPaused && !player->isPlaying());
    EXPECT_EQ(player->volume(), 0);
    EXPECT_EQ(chiamate, 1);

    musica->TogglePausa(0.25f);
    // The 0.25 second fade plus a few frames: the time spent paused adds nothing.
    EXPECT_NEAR(player->time(), 0.27, 0.04);
    runSeconds(0.5);
    EXPECT_TRUE(player->isPlaying());
    // The level set before the pause was kept, and the resume fades up to it.
    EXPECT_EQ(player->volume(), 0.5f);
}

TEST_F(MusicManagerTest, AMissingTrackWarnsCallsBackAndLeavesTheOldOnePlaying) {
    suonaMenu();
    musica->Play("Nessuna", 1, conta);
    // The failed load still ends the operation normally, so the callback is counted.
    runFrames(2);
    EXPECT_EQ(takeWarnings("MUSIC MANAGER: Traccia non trovata: Nessuna"), 1);
    EXPECT_EQ(chiamate, 1);
    EXPECT_TRUE(player->isPlaying() && musica->isPlaying);
}

}  // namespace
}  // namespace brenvale
