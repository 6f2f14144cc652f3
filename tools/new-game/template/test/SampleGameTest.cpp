#include "games/sample-game/ControllerSampleGame.h"
#include "games/sample-game/entry.h"
#include "games/sample-game/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::sample_game {
namespace {

constexpr Vec3 kRedHalf{1, -5, 0};
constexpr Vec3 kBlueHalf{-1, 5, 0};

struct SampleGame : GameTest<ControllerSampleGame> {
    static bool lit() { return match().lampada->isActive(); }
    bool lightsWithin(double seconds) {
        return within(seconds, [] { return lit(); });
    }
};

TEST_F(SampleGame, AfterTheLampLightsTheFirstTapScoresAndBeforeItTheRivalScores) {
    start(entry());
    ASSERT_TRUE(lightsWithin(match().attesaLampada.y));
    tap(kBlueHalf);
    tap(kRedHalf);
    EXPECT_EQ(match().punteggioBlu, 1);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_FALSE(lit());

    // Taps in the pause between rounds count for nothing; one in the next round, before the light, is a foul.
    tap(kBlueHalf);
    EXPECT_EQ(match().punteggioBlu, 1);
    wait(match().pausaDopoPunto + 0.1);
    tap(kBlueHalf);
    EXPECT_EQ(match().punteggioRosso, 1);
    EXPECT_FALSE(lightsWithin(match().pausaDopoPunto - 0.1)) << "a new round starts with the pause";
    EXPECT_TRUE(lightsWithin(match().attesaLampada.y + 0.2));
}

TEST_F(SampleGame, TheComputerAnswersTheLampForBlueWithinItsReflexAndBluesControlsAreHidden) {
    start(entry(), Difficolta::Hard);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    ASSERT_TRUE(lightsWithin(match().attesaLampada.y));
    // The slowest reflex on Hard, at a quarter of the way from the weakest to the strongest.
    wait(0.3);
    EXPECT_EQ(match().punteggioBlu, 1);
}

}  // namespace
}  // namespace brenvale::sample_game
