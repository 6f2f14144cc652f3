/*
 * Plays real football matches in the test world and checks the clock, the end of play, goals, the
 * limits of each role, kicks, posts, bumps and running speed. A test starts a match, writes
 * straight into the controller's fields or moves bodies to reach the moment it needs, lets time or
 * single steps pass, and then reads the state, the display and the sounds. The waits are tuned to
 * the game's own delays, above all the second between a goal and its counting, so a change to
 * those delays calls for new waits here.
 */
#include <algorithm>
#include <ranges>

#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "app/content/kit/sides.h"
#include "games/football/Content.h"
#include "games/football/GiocatoreCalcio.h"
#include "games/football/PalloneCalcio.h"
#include "games/football/entry.h"
#include "games/football/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::football {
namespace {

using Ruolo = GiocatoreCalcio::Ruolo;

// Compared with the clock's raw text, so the size tag and the line break must match the game's
// string exactly.
constexpr const char* kGoldenGoal = "<size=25>GOLDEN\nGOAL</size>";
constexpr Vec3 kCentreSpot{0, 0, 5};

struct Football : GameTest<ControllerCalcio> {
    // Red's squad comes first in squadre and blue's second; the bot relies on the same order.
    static SquadraCalcio& squad(Giocatore side) { return *match().squadre.at(IsRosso(side) ? 0 : 1); }
    // Finds the first player with the role, and throws rather than return a reference to nothing.
    static GiocatoreCalcio& player(Giocatore side, Ruolo role) {
        for (const Ref<GiocatoreCalcio>& one : squad(side).giocatoriSquadra) {
            if (one->ruolo == role) return *one;
        }
        throw std::logic_error("no such player");
    }
    static Body2D& ball() { return *match().pallaRigid; }
    static std::string clock() { return match().scrittaSecondi->text(); }

    /// Leaves the ball alone on the pitch.
    static void clearThePitch() {
        for (const Giocatore side : kSides) squad(side).node().setActive(false);
    }
    // Sets the velocity as well as the place, so no earlier motion of the ball carries over.
    static void roll(Vec2 from, Vec2 velocity) {
        ball().setPosition(from);
        ball().setVelocity(velocity);
    }
    /// Into the net that blue defends, for a red goal.
    static void shootIntoBluesNet() { roll({0, 15}, {0, 20}); }
    // Returns as soon as the goal is noticed, which is before it counts: the score still stands as
    // it was, and waits that follow are measured from the goal itself.
    void scoreForRed() {
        shootIntoBluesNet();
        run().waitFor("the goal", [] { return match().isScoringGoal; });
    }

    // Looks at what the channels are playing at this moment, so it must be asked before the clip
    // has run out.
    static bool heard(AudioClip clip) {
        return std::ranges::any_of(AudioManager::Instance()->canali, [clip](const Ref<AudioPlayer>& channel) {
            return channel->isPlaying() && channel->clip() == clip;
        });
    }

    // Only sets the scene; the caller must still wait for time to run out. The clock is put into
    // its last second with part of it spent: with 0.6 seconds left, timerAggiornamento starts at
    // 0.4. The scores are written directly, so no goal pause runs for them.
    void playUntilTheEnd(int redScore, int blueScore, float secondsLeft) {
        match().punteggioRosso = redScore;
        match().punteggioBlu = blueScore;
        match().timerMatch = 1;
        match().timerAggiornamento = 1 - secondsLeft;
    }
};

TEST_F(Football, TheClockTicksEachSecondAndTakesTheCentreSpotForTheLastNine) {
    start(entry());
    const Vec3 aside = match().scrittaSecondi->node().position();
    // Just over a second, so exactly one tick has passed and 60 has become 59.
    wait(1.05);
    EXPECT_EQ(clock(), "59");
    // Without this, a clock that stood on the centre spot from the start would pass the last check
    // too.
    EXPECT_NE(aside, kCentreSpot);
    EXPECT_EQ(match().scrittaSecondi->node().position(), aside);

    // The next tick turns 10 into 9, the first figure that belongs on the centre spot.
    match().timerMatch = 10;
    wait(1);
    EXPECT_EQ(clock(), "9");
    EXPECT_EQ(match().scrittaSecondi->node().position(), kCentreSpot);
    EXPECT_EQ(match().scrittaSecondi->style().align, TextAlign::Center);
}

TEST_F(Football, AtTimeALeaderWinsWithTheClockAsItStandsAndATieGoesToGoldenGoal) {
    struct Case {
        int red;
        int blue;
        std::optional<Giocatore> winner;
        std::string text;
    };
    for (const Case& c : {Case{2, 1, Giocatore::ROSSO, "0"}, Case{0, 3, Giocatore::BLU, "0"},
                          Case{1, 1, std::nullopt, kGoldenGoal}}) {
        SCOPED_TRACE(testing::Message() << c.red << "-" << c.blue);
        start(entry());
        playUntilTheEnd(c.red, c.blue, 0.5F);
        // Time runs out after 0.5 seconds, so the checks come about 0.1 seconds after the end.
        wait(0.6);
        EXPECT_FALSE(match().matchInCorso);
        EXPECT_EQ(clock(), c.text);
        EXPECT_EQ(match().vinto, c.winner.has_value());
        if (c.winner) {
            EXPECT_EQ(winnerOnDisplay(), c.winner);
            EXPECT_TRUE(heard(sound::finalWhistle));
            EXPECT_TRUE(ball().isKinematic());
        }
        // Longer than a whole tick, so a clock that was still counting would show a different text
        // by now.
        wait(1.2);
        EXPECT_EQ(clock(), c.text);
    }
}

TEST_F(Football, TheGoldenGoalCountsAfterItsPauseAndWins) {
    start(entry());
    clearThePitch();
    // With no goals and a tenth of a second left, the tie leads into golden goal before the shot
    // is taken.
    playUntilTheEnd(0, 0, 0.1F);
    wait(0.3);
    ASSERT_EQ(clock(), kGoldenGoal);
    shootIntoBluesNet();
    // The ball is in the net by now but the goal's one-second pause is still running, so the ball
    // is held and nobody has won.
    wait(0.6);
    EXPECT_TRUE(ball().isKinematic());
    EXPECT_FALSE(match().vinto);
    wait(0.6);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::ROSSO);
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 0}));
    // After an ordinary goal the ball is freed when the pause ends; after the winning one it stays
    // held.
    EXPECT_TRUE(ball().isKinematic());
}

TEST_F(Football, ALastSecondGoalCountsOnlyIfTheClockLeavesTheScoresLevel) {
    struct Case {
        int redBefore;
        std::array<int, 2> finalScore;
        Giocatore winner;
    };
    // Red is already ahead, so the clock decides first; or red breaks the tie, which golden goal lets count.
    for (const Case& c : {Case{1, {1, 0}, Giocatore::ROSSO}, Case{0, {1, 0}, Giocatore::ROSSO}}) {
        SCOPED_TRACE(c.redBefore);
        start(entry());
        clearThePitch();
        playUntilTheEnd(c.redBefore, 0, 0.6F);
        shootIntoBluesNet();
        // Falls between two events: the clock ran out at 0.6 seconds, while the goal, scored in
        // the first moments, counts only after its second of pause. A 1-0 lead has therefore won
        // already, and 0-0 has become golden goal.
        wait(0.8);
        EXPECT_FALSE(match().matchInCorso);
        EXPECT_EQ(match().vinto, c.redBefore != 0);
        EXPECT_EQ(clock(), c.redBefore != 0 ? "0" : kGoldenGoal);
        // Now the pause is over too. Red's lead must still read 1-0, the late goal left out, while
        // the tie must have become 1-0 through that same goal.
        wait(1.5);
        EXPECT_EQ(winnerOnDisplay(), c.winner);
        EXPECT_EQ((std::array{match().punteggioRosso, match().punteggioBlu}), c.finalScore);
    }
}

TEST_F(Football, AGoalHoldsTheBallForASecondThenRestartsFromTheCentreASecondLater) {
    start(entry());
    GiocatoreCalcio& keeper = player(Giocatore::BLU, Ruolo::Portiere);
    GiocatoreCalcio& striker = player(Giocatore::ROSSO, Ruolo::Attaccante);
    // Both stand clear of x 0, the line along which the ball is shot, and must be back at
    // posizioneIniziale once the pause ends.
    keeper.node().setPosition({-4, 16.05F});
    striker.node().setPosition({-7, 8});
    scoreForRed();
    wait(0.1);
    EXPECT_TRUE(ball().isKinematic());
    EXPECT_EQ(ball().velocity(), Vec2::zero());
    EXPECT_FALSE(match().canTap);
    EXPECT_TRUE(heard(sound::cheer));
    // The goal has been seen and cheered but is not on the board until the pause ends.
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 0}));

    // About 1.05 seconds after the goal: the score, the ball and the players are reset, but taps
    // stay closed for another second.
    wait(0.95);
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 0}));
    EXPECT_TRUE(ball().isDynamic());
    EXPECT_LT(ball().position().length(), 0.1F);
    EXPECT_TRUE(isNear(striker.node().position(), striker.posizioneIniziale, 0.2F));
    EXPECT_TRUE(isNear(keeper.node().position(), keeper.posizioneIniziale, 0.2F));
    EXPECT_EQ(striker.direzione, Vec2::up());
    EXPECT_FALSE(match().canTap);

    wait(1);
    EXPECT_TRUE(match().canTap);
    EXPECT_FALSE(match().isScoringGoal);
    EXPECT_FALSE(match().vinto);
}

// Each player is put somewhere and must be at heldAt one step later. Red's defender pushed to y 3
// returns to -1, while one at -6, inside its own half, is left alone. A keeper is held in both
// directions: {7, -10} becomes {4, -16}.
TEST_F(Football, DefendersKeepToTheirHalfAndKeepersToTheirGoalLine) {
    struct Case {
        Giocatore side;
        Ruolo role;
        Vec2 pushedTo;
        Vec2 heldAt;
    };
    start(entry());
    for (const Case& c : {Case{Giocatore::ROSSO, Ruolo::Difensore, {2.5F, 3}, {2.5F, -1}},
                          Case{Giocatore::BLU, Ruolo::Difensore, {-6, -4}, {-6, 1}},
                          Case{Giocatore::ROSSO, Ruolo::Difensore, {2.5F, -6}, {2.5F, -6}},
                          Case{Giocatore::ROSSO, Ruolo::Portiere, {7, -10}, {4, -16}},
                          Case{Giocatore::BLU, Ruolo::Portiere, {-5, 17}, {-4, 16.1F}}}) {
        SCOPED_TRACE(testing::Message() << c.pushedTo.x << "," << c.pushedTo.y);
        GiocatoreCalcio& one = player(c.side, c.role);
        // The cases share one match, so speed left from an earlier one could shift the player
        // during the step.
        one.myRigid->setVelocity({});
        one.node().setPosition(c.pushedTo);
        run().step();
        EXPECT_NEAR(one.node().position().x, c.heldAt.x, 0.05F);
        EXPECT_NEAR(one.node().position().y, c.heldAt.y, 0.05F);
    }
}

TEST_F(Football, BluesPaceAgainstTheComputerFollowsItsStrengthAlone) {
    start(entry(), Difficolta::Hard);
    match().ImpostaDifficolta(0.6F);
    wait(0.1);
    for (const Ref<GiocatoreCalcio>& one : squad(Giocatore::BLU).giocatoriSquadra) {
        SCOPED_TRACE(static_cast<int>(one->ruolo));
        EXPECT_NEAR(one->direzione.length(), 0.6F, 1e-4F);
        // A push of length 5 must still give a pace of 0.6: for blue the stick sets the direction
        // and the strength sets the length.
        one->Corri({3, 4});
        EXPECT_NEAR(one->direzione.length(), 0.6F, 1e-4F);
    }
    GiocatoreCalcio& red = player(Giocatore::ROSSO, Ruolo::Attaccante);
    // Red is played by a person, so its push of length 0.5 goes through unchanged.
    red.Corri({0.3F, 0.4F});
    EXPECT_EQ(red.direzione, (Vec2{0.3F, 0.4F}));
}

TEST_F(Football, AKickSendsTheBallAtTheGoalThatTheKickerAttacks) {
    for (const Giocatore side : kSides) {
        SCOPED_TRACE(IsRosso(side) ? "red" : "blue");
        start(entry());
        // With the other side off, nobody but the kicker's own squad can touch the ball.
        squad(Inverso(side)).node().setActive(false);
        const GiocatoreCalcio& kicker = player(side, Ruolo::Attaccante);
        const Vec2 foot = kicker.myRigid->position();
        // Beside the player and a little behind it, where the kick reaches but the body does not.
        const float reach = kBallRadius + (kPlayerRadius + kKickRadius) / 2;
        roll(foot + rotated(Vec2{reach, 0}, IsRosso(side) ? -10.F : 10.F), {});
        run().step();
        run().step();
        // Measured from the kicker's foot rather than from the ball, towards the middle of the
        // goal at y 18 for red and -18 for blue.
        const Vec2 aim = Vec2{0, IsRosso(side) ? 18.F : -18.F} - foot;
        EXPECT_GT(ball().speed(), 10);
        EXPECT_LT(angle(ball().velocity(), aim), 3);
    }
}

TEST_F(Football, OnlyABoardStruckNearAGoalMouthRingsAsAPost) {
    struct Case {
        Vec2 from;
        Vec2 velocity;
        bool post;
    };
    // The first two strike the end boards close beside a goal mouth, one at each end. The third
    // strikes the same kind of board further out, and the last one a side board.
    for (const Case& c : {Case{{4.7F, 15}, {0, 15}, true}, Case{{-4.4F, -15}, {0, -15}, true},
                          Case{{7.5F, 15}, {0, 15}, false}, Case{{8, 4}, {15, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y);
        start(entry());
        clearThePitch();
        roll(c.from, c.velocity);
        wait(0.4);
        EXPECT_EQ(heard(sound::post), c.post);
        EXPECT_FALSE(match().isScoringGoal);
    }
}

TEST_F(Football, ShouldersThatMeetBounceApart) {
    start(entry());
    GiocatoreCalcio& red = player(Giocatore::ROSSO, Ruolo::Attaccante);
    GiocatoreCalcio& blue = player(Giocatore::BLU, Ruolo::Attaccante);
    // Near enough for the shoulders to meet, but not the bodies.
    red.node().setPosition({-6, 6});
    // This distance is midway between two body radii and two shoulder radii.
    blue.node().setPosition({-6 + kPlayerRadius + kShoulderRadius, 6});
    run().step();
    // Red stands on the left, so it must be thrown left and blue right.
    EXPECT_LT(red.myRigid->velocity().x, -5);
    EXPECT_GT(blue.myRigid->velocity().x, 5);
}

TEST_F(Football, AFullStickReachesTopSpeedAtAnyFrameRate) {
    // Frames slower than, equal to and faster than 60 a second must all give the same top speed.
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        start(entry(), kTwoPlayers, {.fps = fps});
        // To the left, where nobody stands in the striker's way.
        fingerDown(1, {3, -12});
        // Seven units straight to the left, which makes the expected direction exactly
        // Vec2::left().
        fingerMove(1, {-4, -12});
        wait(1.2);
        const GiocatoreCalcio& striker = player(Giocatore::ROSSO, Ruolo::Attaccante);
        // The cap holds at the start of a physics step, and the push of the frames since then comes on top.
        EXPECT_GT(striker.myRigid->speed(), 0.95F * striker.velocitaMassima);
        EXPECT_TRUE(striker.isRunning);
        EXPECT_LT(angle(striker.myRigid->velocity(), Vec2::left()), 2);
    }
}

}  // namespace
}  // namespace brenvale::football
