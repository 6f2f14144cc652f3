/*
 * Plays real sumo matches frame by frame and checks the scoring, the pause between bouts, the
 * shove of a tap, the computer's strength and the clash effect. Each test calls start before it
 * touches the match, because the helpers read the wrestlers and lines of the running match. It
 * then puts wrestlers where it wants them with place or pin, and lets frame or wait carry the game
 * on. Values written to the match after start replace those that the tree set.
 */
#include <algorithm>

#include "app/game-parts/Impatto.h"
#include "games/sumo/Sumoka.h"
#include "games/sumo/entry.h"
#include "games/sumo/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::sumo {
namespace {

using enum Sumoka::Posizione;

struct Sumo : GameTest<ControllerSumo> {
    static Sumoka& red() { return *match().sumokaRosso; }
    static Sumoka& blue() { return *match().sumokaBlu; }
    static float north() { return match().limiteNord->position().y; }
    static float south() { return match().limiteSud->position().y; }

    /// Sets the wrestler's pivot down at `y`, at rest.
    static void place(Sumoka& wrestler, float y) {
        // Clearing the velocity keeps an earlier shove from carrying the wrestler off the spot in
        // the next frame.
        wrestler.myRigidbody->setPosition({0, y}).setVelocity({});
    }
    /// Holds blue where it is, so that the computer's taps do not move it.
    static void pin(Sumoka& wrestler, float y) {
        place(wrestler, y);
        // The tree locks x already; locking y as well holds the wrestler against shoves, so the
        // distance that the computer's strength depends on stays put.
        wrestler.myRigidbody->lockPosition(/*x=*/true, /*y=*/true);
    }
    void frame() { run().advance(); }
    /// The computer's strengths before the tree tunes them.
    static void defaultLevels() {
        // The expected strengths below are worked out from these ranges, so retuning the tree does
        // not upset them.
        match().intervalloDifficoltaEasy = {0.1F, 0.4F};
        match().intervalloDifficoltaMedium = {0.5F, 0.75F};
        match().intervalloDifficoltaHard = {0.75F, 1};
    }
};

TEST_F(Sumo, OnlyTheFirstCrossingOfABoutScoresAndTheNextOpensAfterItsCountdown) {
    start(entry());
    place(blue(), north() + 0.1F);
    frame();
    EXPECT_EQ(match().punteggioRosso, 1);
    EXPECT_FALSE(match().canTap);
    // Red now stands behind its own line too, but the bout is already decided, so blue gets
    // nothing for it.
    place(red(), south() - 0.1F);
    frame();
    EXPECT_EQ(match().punteggioBlu, 0);

    wait(1.05);
    EXPECT_TRUE(isNear(red().pivot->position(), kRedMark, 0.05F));
    EXPECT_TRUE(isNear(blue().pivot->position(), -kRedMark, 0.05F));
    // A tap on red's half during the countdown must neither swing an arm nor open the bout early.
    tap({0, -7});
    EXPECT_FALSE(match().canTap);
    EXPECT_EQ(red().posizione, Neutro);
    EXPECT_TRUE(within(2.5, [] { return match().canTap; }));
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 0}));
    EXPECT_FALSE(winnerOnDisplay());
}

TEST_F(Sumo, TheDecidingBoutWinsTheMatchASecondLater) {
    start(entry());
    const int needed = match().vittorieNecessarie;
    // One win short, so a single crossing decides the match.
    match().punteggioBlu = needed - 1;
    place(red(), south() - 0.1F);
    frame();
    EXPECT_EQ(match().punteggioBlu, needed);
    wait(0.9);
    EXPECT_FALSE(winnerOnDisplay());
    // The two waits bracket the second: no winner at 0.9, a winner by 1.1.
    wait(0.2);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::BLU);
}

TEST_F(Sumo, WrestlersPutBackOnTheirMarksKeepTheirVelocity) {
    start(entry());
    place(red(), -3);
    red().myRigidbody->setVelocity({0, -2});
    red().Resetta();
    EXPECT_TRUE(isNear(red().pivot->position(), kRedMark));
    // No frame runs between setting the velocity and this check, so drag cannot have changed it
    // and exact equality holds.
    EXPECT_EQ(red().myRigidbody->velocity(), (Vec2{0, -2}));
}

TEST_F(Sumo, EachTapSwingsTheOtherArmForwardAndShovesTowardsTheRival) {
    start(entry());
    // With drag left on, the speed would fall below the shove within the frame and the exact
    // comparisons would fail.
    for (Sumoka* wrestler : {&red(), &blue()}) wrestler->myRigidbody->setDrag(0);
    place(blue(), 3);
    tap({0, -7});
    EXPECT_EQ(red().posizione, DestroAvanti);
    EXPECT_EQ(red().myRigidbody->velocity(), (Vec2{0, red().potenzaSpinta}));
    // The taps land right and then left of the middle, yet the arms simply alternate: the place of
    // a tap within the half does not choose the arm.
    tap({2, -8});
    EXPECT_EQ(red().posizione, SinistroAvanti);
    tap({-2, -6});
    EXPECT_EQ(red().posizione, DestroAvanti);

    place(red(), -3);
    tap({0, 7});
    // Blue starts with its right arm although red has tapped three times, as each wrestler keeps
    // its own turn.
    EXPECT_EQ(blue().posizione, DestroAvanti);
    EXPECT_EQ(blue().myRigidbody->velocity(), (Vec2{0, -blue().potenzaSpinta}));
}

TEST_F(Sumo, TheComputerTapsFasterTheFurtherItIsPushedBack) {
    struct Case {
        Difficolta level;
        /// From the south line to the north one.
        float share;
        float rhythm;
        float strength;
    };
    // Strength is the level's range taken at the share, plus the rhythm, kept within the range.
    // Medium at 0 with 0.15 gives 0.5 + 0.15 = 0.65; Hard at 0.25 with -0.3 gives 0.8125 - 0.3 =
    // 0.5125, raised to 0.75.
    const Case cases[] = {
        {Difficolta::Easy, 0.5F, 0, 0.25F},    {Difficolta::Medium, 1, 0, 0.75F},
        {Difficolta::Medium, 0, 0.15F, 0.65F}, {Difficolta::Hard, 0.25F, -0.3F, 0.75F},
        {Difficolta::Hard, 1, 0.15F, 1},
    };
    for (const Case& c : cases) {
        start(entry(), c.level);
        defaultLevels();
        // A threshold this high keeps the rhythm from changing, so the modifier set next still
        // holds in the frame under test.
        match().sogliaCambioRitmo = 1000;
        match().modificatoreDifficolta = c.rhythm;
        pin(blue(), south() + c.share * (north() - south()));
        frame();
        EXPECT_NEAR(match().difficolta, c.strength, 1e-4F) << c.share << " " << c.rhythm;
    }
}

TEST_F(Sumo, AtFullStrengthTheComputerTapsEveryFrameAndOnHardNeverWaitsAQuarterSecond) {
    start(entry(), Difficolta::Hard);
    defaultLevels();
    match().sogliaCambioRitmo = 1000;
    match().modificatoreDifficolta = 0;
    pin(red(), -3);
    // Each tap changes the arm position, so a frame without a change is a frame without a tap.
    // Returns the longest run of such frames; 0 means a tap in every one.
    const auto framesBetweenTaps = [&](int frames) {
        int longest = 0;
        int since = 0;
        Sumoka::Posizione last = blue().posizione;
        for (int i = 0; i < frames; ++i) {
            frame();
            since = blue().posizione == last ? since + 1 : 0;
            last = blue().posizione;
            longest = std::max(longest, since);
        }
        return longest;
    };
    pin(blue(), north());
    EXPECT_EQ(framesBetweenTaps(30), 0);
    pin(blue(), south());
    // Fifteen frames are a quarter of a second at 60 frames a second.
    EXPECT_LE(framesBetweenTaps(120), 15);
}

TEST_F(Sumo, TwoEquallyFastWrestlersEachShowTheClash) {
    start(entry());
    // The wrestlers start 2.6 apart and close at 6 units a second, so they come up to 0.6 nearer
    // during the wait.
    place(red(), -1.3F);
    place(blue(), 1.3F);
    red().myRigidbody->setVelocity({0, 3});
    blue().myRigidbody->setVelocity({0, -3});
    wait(0.1);
    EXPECT_EQ(world().findAll<Impatto>().size(), 2U);
}

}  // namespace
}  // namespace brenvale::sumo
