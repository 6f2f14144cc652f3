/*
 * Plays matches through simulated fingers or by placing the puck directly, then reads paddles,
 * puck, score and difficulty back from the running match. Each test starts the game itself, and
 * those that pass a difficulty set the computer against red. The waits give physics and the
 * controller time to act before a result is read.
 */
#include "games/air-hockey/HockeyPaddle.h"
#include "games/air-hockey/entry.h"
#include "games/air-hockey/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::air_hockey {
namespace {

struct AirHockey : GameTest<ControllerHockey> {
    static Body2D& puck() { return *match().puck->get<Body2D>(); }
    static Vec3 red() { return match().paddleRosso->node().position(); }
    static Vec3 blue() { return match().paddleBlu->node().position(); }

    /// Slides the puck in from just in front of the goal that `scorer` attacks.
    void score(Giocatore scorer) {
        // Red attacks the goal at positive y. The goal's trigger starts at y 10.45, so a puck of
        // radius 0.5 sent from 9 at 10 units a second touches it after about 0.1 seconds, well
        // within the wait.
        const float ahead = IsRosso(scorer) ? 1 : -1;
        puck().setPosition({0, 9 * ahead}).setVelocity({0, 10 * ahead});
        wait(0.3);
    }
};

TEST_F(AirHockey, BothPaddlesMoveAtOnceEachWithItsFirstFingerAndInsideItsHalf) {
    start(entry());
    fingerDown(1, {4, -7});
    fingerDown(2, {-4, 7});
    // Red's paddle already has finger 1, so this one must be ignored, even after finger 1 lifts.
    fingerDown(3, {-3, -8});
    fingerMove(1, {5.8F, -0.2F});
    fingerMove(2, {-5.8F, 0.2F});
    wait(0.3);
    // This comes to (4.05, -1.275): the paddle touches the side rail, and its edge stops half a
    // radius short of the centre line.
    const Vec2 corner{kHalfTable.x - kPaddleRadius, -1.5F * kPaddleRadius};
    EXPECT_TRUE(isNear(red(), corner, 0.01F));
    EXPECT_TRUE(isNear(blue(), -corner, 0.01F));

    fingerUp(1);
    wait(0.3);
    EXPECT_TRUE(isNear(red(), corner, 0.01F));
}

TEST_F(AirHockey, AFingerThatStraysOverTheCentreLineKeepsItsPaddleAndLeavesTheOtherAlone) {
    start(entry());
    const Vec3 bluesStart = blue();
    fingerDown(1, {-3, -7});
    fingerMove(1, {-3, 2});
    wait(0.2);
    fingerMove(1, {3, 2});
    wait(0.2);
    EXPECT_TRUE(isNear(red(), Vec2{3, -1.5F * kPaddleRadius}, 0.01F));
    EXPECT_EQ(blue(), bluesStart);
}

TEST_F(AirHockey, ServesAlternateAndTheWinningGoalHasNone) {
    start(entry());
    match().punteggioPerVincere = 2;
    score(Giocatore::BLU);
    EXPECT_FALSE(match().canTap);
    wait(1);
    // The puck starts the match in red's half, so the second serve belongs in blue's.
    EXPECT_GT(puck().position().y, 0);
    score(Giocatore::ROSSO);
    wait(1);
    EXPECT_LT(puck().position().y, 0);
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 1}));

    score(Giocatore::ROSSO);
    EXPECT_FALSE(winnerOnDisplay());
    wait(1);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::ROSSO);
    // With no new serve, the puck stays beyond the goal line.
    EXPECT_GT(puck().position().y, kHalfTable.y);
}

TEST_F(AirHockey, TheComputerTiresWithHardHitsButNeverToTheBottomOfItsRange) {
    start(entry(), Difficolta::Medium);
    match().intervalloDifficoltaMedium = {0, 1};
    match().collisioniMatchPerDifficoltaMinima = 10;
    // Thirty hits are three times the number set above, so the fall has to level off at 0.1 and
    // not reach 0.
    for (int hit = 0; hit < 30; ++hit) match().PuckCollisione();
    EXPECT_NEAR(match().difficoltaCalcolata, 0.1F, 1e-5F);
    match().Resetta();
    EXPECT_EQ(match().difficoltaCalcolata, 1);
}

TEST_F(AirHockey, TheComputerFreesAPuckThatStopsInAnAwkwardPlaceOfItsHalf) {
    // In turn: just past the centre line, against the side rail, in the rounded corner, and
    // against the end rail beside the goal mouth.
    for (const Vec2 place : {Vec2{0, 0.1F}, Vec2{4.39F, 4}, Vec2{3.9F, 8.7F}, Vec2{2.7F, 9.19F}}) {
        start(entry(), Difficolta::Easy);
        puck().setPosition(place);
        const auto isStuck = [] { return match().canTap && puck().position().y > 0; };
        within(8, [&] { return !isStuck(); });
        EXPECT_FALSE(isStuck()) << place.x << ", " << place.y;
    }
}

TEST_F(AirHockey, APuckSlammedIntoTheRailStaysOnTheTable) {
    start(entry());
    fingerDown(1, {0, -5});
    for (const Vec2 place : {Vec2{4.2F, -5}, Vec2{-3.9F, -8.6F}, Vec2{3, -9}}) {
        // Brings the paddle back towards the middle first, so that the next move drives the puck
        // outwards into the rail.
        fingerMove(1, {0, -3});
        wait(0.2);
        puck().setPosition(place).setVelocity({});
        fingerMove(1, place * 1.15F);
        wait(0.5);
        EXPECT_LT(std::abs(puck().position().x), kHalfTable.x);
        EXPECT_LT(std::abs(puck().position().y), kHalfTable.y + 1);
    }
}

}  // namespace

}  // namespace brenvale::air_hockey
