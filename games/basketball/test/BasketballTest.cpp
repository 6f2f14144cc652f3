/*
 * Plays matches with a finger and a moving ball, and checks who may hold the ball, what counts as
 * a basket and how the computer behaves. A test opens the game, puts the ball somewhere with
 * putBall() or dropInto(), lets time pass with wait() or within(), then reads the match. start()
 * is for tests that need a ball in play at once; launch() leaves the countdown to be waited out.
 * The waits depend on the lift, drag and sizes of the court, so changing those may call for new
 * times.
 */
#include "VelmoFramework/Scripts/input/Draggable.h"
#include "app/content/kit/sides.h"
#include "engine/math/Random.h"
#include "games/basketball/CPU_Basket.h"
#include "games/basketball/Canestro.h"
#include "games/basketball/entry.h"
#include "games/basketball/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::basketball {
namespace {

using Possesso = ControllerBasket::PossessoPalla;

struct Basketball : GameTest<ControllerBasket> {
    static Body3D& ball() { return *match().pallaRigid; }

    void putBall(Vec3 place, Vec3 velocity = {}) {
        ball().setPosition(place).setVelocity(velocity);
        wait(0.04);
    }

    // On success the finger stays down, so the caller can drag the ball or must lift finger 1
    // itself; after a failure it is lifted here.
    bool tryToGrab() {
        fingerDown(1, ball().position());
        const bool isHeld = match().pallaInMano;
        if (!isHeld) fingerUp(1);
        return isHeld;
    }

    // `owner` is the side whose basket it is, so the point goes to the other one. For red the ball
    // starts at height 6, one unit above the rim.
    void dropInto(Giocatore owner) { putBall(atEnd(owner, kRimCentre + Vec3::up()), {0, -10, 0}); }
};

TEST_F(Basketball, TheBallIsOutOfReachUntilTheCountdownEnds) {
    launch(entry());
    wait(1);
    EXPECT_FALSE(tryToGrab());
    wait(1.2);
    // Either half will do: the test doesn't fix which side gets the first ball.
    EXPECT_FLOAT_EQ(std::abs(ball().position().z), 5);
    EXPECT_TRUE(tryToGrab());
}

TEST_F(Basketball, AThrowStaysTheThrowersUntilItLandsInTheOtherHalf) {
    start(entry());
    putBall({5, kBallRadius, -5});
    ASSERT_TRUE(tryToGrab());
    // Let go without a flick, the ball goes up and lands in red's own half, which must not free
    // it.
    fingerUp(1);
    wait(2);
    EXPECT_EQ(match().possessoPalla, Possesso::Rosso);

    // The finger stays down, and the halfway line takes the ball from it.
    ASSERT_TRUE(tryToGrab());
    fingerMove(1, {5, kCarryHeight, 10});
    wait(0.4);
    EXPECT_FALSE(match().pallaInMano);
    fingerUp(1);
    EXPECT_EQ(match().lancioPalla, ControllerBasket::LancioPalla::PallaLanciataDalRosso);
    EXPECT_FALSE(tryToGrab());

    ASSERT_TRUE(within(2, [] { return match().possessoPalla == Possesso::Nessuno; }));
    wait(0.04);
    EXPECT_TRUE(tryToGrab());
    EXPECT_EQ(match().possessoPalla, Possesso::Blu);
}

TEST_F(Basketball, ABallThatRollsOverTheLineBecomesFree) {
    start(entry());
    for (const Giocatore side : kSides) {
        putBall(atEnd(side, {0, kBallRadius, -1}));
        wait(0.3);
        // Set by hand, so that the ball has an owner but no throw behind it, and rolling alone has
        // to free it.
        match().SetPossessoPalla(bySide(side, Possesso::Rosso, Possesso::Blu));
        ball().setVelocity(atEnd(side, {0, 0, 5}));
        wait(0.5);
        EXPECT_EQ(match().possessoPalla, Possesso::Nessuno);
    }
}

TEST_F(Basketball, ABasketCountsOnceAndTheSideThatConcededGetsTheBall) {
    start(entry());
    match().punteggioPerVincere = 2;
    dropInto(Giocatore::ROSSO);
    wait(0.2);
    // Stands for a second touch of the scoring spot by the same ball, which must add nothing to
    // blue's 1.
    the<Canestro>().PallaInRete();
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 1}));
    wait(1.6);
    EXPECT_FLOAT_EQ(ball().position().z, -5);

    dropInto(Giocatore::BLU);
    wait(1.8);
    EXPECT_FLOAT_EQ(ball().position().z, 5);

    dropInto(Giocatore::BLU);
    wait(0.8);
    EXPECT_EQ(scoreOnDisplay(), (std::array{2, 1}));
    EXPECT_EQ(winnerOnDisplay(), Giocatore::ROSSO);
}

TEST_F(Basketball, NoBallScoresFromBelow) {
    start(entry());
    // The rim is 5.2 units away, about 0.2 seconds at this speed. Even a lift of 10 brings the
    // ball only to about 3.5, below the rim at 5 but level with the scoring spot at 3.7, so the
    // guard has to stop it.
    for (const float lift : {0.F, 5.F, 10.F}) {
        putBall({0, kBallRadius, 8}, {0, lift, 25});
        wait(1.5);
    }
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 0}));
}

TEST_F(Basketball, EveryThrowEndsInABasketOrOnTheFloorOfTheCourt) {
    start(entry());
    match().punteggioPerVincere = 1000;
    RandomStream random(7);
    for (int i = 0; i < 150; ++i) {
        const Vec3 way = Vec3{random.range(-0.4F, 0.4F), 0, 1} * random.range(10.F, 35.F);
        putBall({0, kCarryHeight, random.range(-8.F, 0.F)}, way.withY(match().potenzaLancioAlto));
        // A kinematic ball is in the net. Otherwise the throw is over once the ball's middle sinks
        // below 2; it starts at 2.5, so this can't be true at once.
        ASSERT_TRUE(within(5, [] { return ball().isKinematic() || ball().position().y < 2; })) << i;
        ASSERT_LT(std::abs(ball().position().x), kHalfCourt.x);
        ASSERT_LT(std::abs(ball().position().z), kHalfCourt.y);
        if (ball().isKinematic()) wait(1.7);
    }
}

TEST_F(Basketball, TheComputerKeepsItsHalfToItselfAndItsExactThrowAlwaysScores) {
    start(entry(), Difficolta::Hard);
    match().intervalloDifficoltaHard = {1, 1};
    // Run again after the interval is changed, so that the match takes up the new values.
    match().CalcolaDifficolta();
    match().punteggioPerVincere = 100;
    int baskets = 0;
    // The corners put the basket between the ball and the computer's spot.
    for (const Vec2 place : {Vec2{0, 1}, Vec2{7, 2}, Vec2{-7, 14}, Vec2{4, 14.3F}, Vec2{-3, 6}, Vec2{0, 9}}) {
        putBall({place.x, kBallRadius, place.y});
        EXPECT_FALSE(tryToGrab());
        ++baskets;
        // An exact match, so a basket counted twice fails as well as a miss.
        ASSERT_TRUE(within(4, [=] { return match().punteggioBlu == baskets; })) << "throw " << baskets;
        wait(1.7);
    }
}

TEST_F(Basketball, TheComputerTakesBackAThrowThatStaysInItsHalf) {
    start(entry(), Difficolta::Hard);
    const CPU_Basket& computer = *match().computer;
    putBall({0, kBallRadius, 5});
    ASSERT_TRUE(within(1, [&] { return computer.pallaPresa; }));
    ASSERT_TRUE(within(1.2, [&] { return !computer.pallaPresa; }));
    // Stopped just after the throw, the ball drops in blue's half instead of flying to red's
    // basket.
    ball().stop();
    // The two checks fall 0.1 seconds before and after the computer's waiting time, so grabbing
    // too early fails as well as too late.
    wait(computer.velocitaConCuiPrendePalla - 0.1);
    EXPECT_FALSE(match().pallaInMano);
    wait(0.2);
    EXPECT_TRUE(match().pallaInMano);
}

}  // namespace
}  // namespace brenvale::basketball
