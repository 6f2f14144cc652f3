/*
 * Plays real matches in a test world and checks the rounds, the hazards, damage, ramming and the
 * computer's choices. Nearly every test begins with startQuiet, which keeps rounds from starting
 * by themselves, and then creates the hazards or sets the timers it needs. The waits are tuned to
 * the warnings, clips and windows set elsewhere, so a change to those times can move a check to
 * the wrong side of an event.
 */
#include <set>

#include "games/robot-arena/ProiettileTorrettaCannone.h"
#include "games/robot-arena/Robot.h"
#include "games/robot-arena/entry.h"
#include "games/robot-arena/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::robot_arena {
namespace {

using Spot = LamaRotante::TipoLamaRotante;
using Post = TorrettaLaser::TipoLaser;

struct RobotArena : GameTest<ControllerRobotArena> {
    static Robot& red() { return *match().robotRosso; }
    static Robot& blue() { return *match().robotBlu; }

    /// Opens play with no rounds but those that the test starts, and the robots out of harm's way.
    void startQuiet(std::optional<Difficolta> computer = kTwoPlayers) {
        launch(entry(), computer);
        // Far beyond the length of a test, so a round begins or ends only when the test says so.
        // The match exists only after launch, so this can't come earlier.
        match().sogliaPausaRound = match().sogliaRound = 1000;
        wait(2.4);
        red().myRigid->setPosition({-1.4F, -5.8F});
        blue().myRigid->setPosition({1.4F, 5.8F}).stop();
    }

    static std::size_t hazardCount() {
        return match().PrendiLameRotantiAttive().size() + match().PrendiLaserAttivi().size() +
               match().PrendiCannoniAttivi().size();
    }

    /// Makes the computer decide now.
    static Vec3 nextTarget() {
        // A timer this far on makes the decision due, and the direct onFrame call takes it without
        // letting the world move.
        blue().timerAzioneCPU = 10;
        blue().onFrame();
        return blue().targetCPU;
    }
};

TEST_F(RobotArena, EachLayoutMarksExactlyTheZonesUnderItsBlades) {
    startQuiet();
    // Each layout is written as one letter per safe zone, in list order, with x for a zone under a
    // blade. Thirty rounds must show each of the six layouts and no other.
    std::set<std::string> layouts;
    for (int round = 0; round < 30; ++round) {
        match().IniziaRound();
        std::string layout;
        for (const auto& zone : match().listaSafeZone) {
            const bool hasBlade = std::ranges::any_of(match().PrendiLameRotantiAttive(), [&](auto blade) {
                return distance(blade->node().position(), zone.posizione->position()) < kBladeRadius;
            });
            EXPECT_NE(zone.sicura, hasBlade);
            layout += hasBlade ? 'x' : '-';
        }
        layouts.insert(layout);
        for (const auto& laser : match().PrendiLaserAttivi()) EXPECT_LT(laser->node().position().x, 0);
        for (const auto& cannon : match().PrendiCannoniAttivi()) EXPECT_GT(cannon->node().position().x, 0);
        // Health is refilled each round, or the hazards could end the match before the thirty are
        // done.
        red().vita = blue().vita = 100;
        wait(1.5);
        match().FinisciRound();
        wait(1.5);
        ASSERT_EQ(hazardCount(), 0U);
    }
    EXPECT_EQ(layouts, (std::set<std::string>{"----x", "-x-x-", "x-x--", "xxxx-", "xxxxx", "-----"}));
}

// With sogliaRound at 4, the round is still active but retreating at 4.9 seconds. Once it is over,
// timerRound reads about 1 instead of 0, so the pause has already begun to count.
TEST_F(RobotArena, TheSecondOfRetreatCountsTowardsTheNextRound) {
    startQuiet();
    match().sogliaRound = 4;
    match().IniziaRound();
    wait(4.9);
    EXPECT_TRUE(match().roundAttivo && match().isFinendoRound);
    wait(0.5);
    EXPECT_FALSE(match().roundAttivo);
    EXPECT_NEAR(match().timerRound, 1, 0.06F);
}

TEST_F(RobotArena, HazardsStillRisingOutliveTheRoundAndAnEmptyPoolIsPassedOver) {
    startQuiet();
    match().poolLaser->canExpand = false;
    match().CreaLama(Spot::Centrale);
    match().CreaCannone(Post::DiagonaleAltoDestra);
    // The pool holds two lasers and may not grow, so the third call must add nothing: one blade,
    // one cannon and two lasers make 4.
    for (int laser = 0; laser < 3; ++laser) match().CreaLaser(Post::DiagonaleAlto);
    wait(0.2);
    match().FinisciRound();
    wait(2);
    EXPECT_EQ(hazardCount(), 4U);
    // The first call came 0.2 seconds in, while the hazards were rising, and left them standing.
    // Now they are fully up, and the same call clears them.
    match().FinisciRound();
    wait(1.5);
    EXPECT_EQ(hazardCount(), 0U);
}

TEST_F(RobotArena, BladesAndBeamsWarnAndThenTakeAPointForEachWindow) {
    startQuiet();
    // Slightly right of the blade's middle, so the way out has a clear direction, which the last
    // check reads.
    red().myRigid->setPosition({0.3F, 0});
    match().CreaLama(Spot::Centrale);
    wait(0.25);
    EXPECT_EQ(red().vita, 100);
    // A fifth of the way down the line is (3.6, 3.58). Negated, it lies under the beam from the
    // opposite post, at the lower left.
    blue().myRigid->setPosition(lerp(kPost, kAim, 0.2F) * -1);
    match().CreaLaser(Post::DiagonaleBasso);
    wait(0.75);
    EXPECT_EQ(blue().vita, 100);

    wait(0.5);
    const std::array before = scoreOnDisplay();
    wait(2);
    // One point goes for each window of invulnerability, so two seconds cost 2 /
    // tempoInvulnerabilita, give or take 2 for where the windows fall.
    EXPECT_NEAR(before[0] - red().vita, 2 / red().tempoInvulnerabilita, 2);
    EXPECT_NEAR(before[1] - blue().vita, 2 / red().tempoInvulnerabilita, 2);
    EXPECT_GT(red().direzioneCPU.x, 0) << "the way out of the blade";
}

TEST_F(RobotArena, AShotAlwaysCountsAndTheLastOneEndsTheMatchAtZero) {
    startQuiet();
    red().PrendiDanno(85, false);
    // Falls in the window opened by the 85 and is ignored. The next hit passes true and counts all
    // the same: 100 - 85 - 10 = 5.
    red().PrendiDanno(1, false);
    red().PrendiDanno(10, true);
    EXPECT_EQ(scoreOnDisplay(), (std::array{5, 100}));

    red().myRigid->setPosition(lerp(kPost, kAim, 0.3F));
    match().CreaCannone(Post::DiagonaleAltoDestra);
    wait(1.9);
    // Health may go below zero, here 5 - 10, but the display stops at 0.
    EXPECT_EQ(red().vita, -5);
    EXPECT_FALSE(world().findFirst<ProiettileTorrettaCannone>());
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 100}));
    EXPECT_EQ(winnerOnDisplay(), Giocatore::BLU);
}

TEST_F(RobotArena, InputIsWeakAfterAHitAndWholeOnceTheTimerLandsExactlyOnTheWindow) {
    startQuiet();
    const auto gainAt = [](float timer) {
        red().timerDanno = timer;
        // Stopped first, so that the speed measured comes from this one push alone.
        red().myRigid->stop();
        red().Muovi(Vec2::right());
        return red().myRigid->speed() / (red().velocita * Time::realDelta());
    };
    EXPECT_NEAR(gainAt(0), red().velocitaAlternativa, 1e-4F);
    EXPECT_NEAR(gainAt(red().tempoInvulnerabilita), 1, 1e-4F);
}

TEST_F(RobotArena, ARamThrowsAndStunsOnlyTheRobotThatWasDrivenAt) {
    startQuiet();
    // The middles are 1.6 apart and the robots touch at 1.4, so at speed 5 they meet after about
    // 0.04 seconds, well within the wait.
    red().myRigid->setPosition({0, -1.6F}).setVelocity({0, 5});
    blue().myRigid->setPosition({0, 0});
    wait(0.12);
    EXPECT_GT(blue().myRigid->velocity().y, 5);
    EXPECT_LE(red().timerCanTap, 0);
    blue().myRigid->stop();
    blue().Muovi(Vec2::down());
    EXPECT_EQ(blue().myRigid->speed(), 0);
    wait(red().tempoSpinta);
    blue().Muovi(Vec2::down());
    EXPECT_GT(blue().myRigid->speed(), 0);
}

TEST_F(RobotArena, TheComputerMakesForTheCentreThenTheNearestSafeZoneOrStandsStill) {
    startQuiet(Difficolta::Hard);
    blue().raggioStupidita = 0;
    EXPECT_EQ(nextTarget(), Vec3::zero());

    // Set by hand, without IniziaRound, so no zone is marked safe yet and the computer must stay
    // where it is.
    match().roundAttivo = true;
    EXPECT_EQ(nextTarget(), blue().node().position());
    EXPECT_EQ(blue().direzioneCPU, Vec3::zero());

    match().listaSafeZone[0].sicura = match().listaSafeZone[3].sicura = true;
    EXPECT_EQ(nextTarget(), match().listaSafeZone[0].posizione->position());

    match().impostazioneDifficolta = Difficolta::Easy;
    // On Easy, two decisions in a row from the same state must differ.
    EXPECT_GT(distance(nextTarget(), nextTarget()), 0);
}

TEST_F(RobotArena, DamageToThePlayerEasesTheComputerAndItsTopSpeed) {
    startQuiet(Difficolta::Easy);
    red().PrendiDanno(10, true);
    const float weakest = match().intervalloDifficoltaEasy.x;
    EXPECT_EQ(match().difficoltaCalcolata, weakest);
    // With the timer at 0 no decision is due, so the frame shows only the cap on speed.
    blue().timerAzioneCPU = 0;
    blue().myRigid->setVelocity({0, -50});
    blue().onFrame();
    EXPECT_NEAR(blue().myRigid->speed(), blue().velocitaMassima * weakest, 1e-3F);
}

}  // namespace

}  // namespace brenvale::robot_arena
