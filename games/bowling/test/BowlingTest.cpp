/*
 * Plays whole matches in a simulated world and checks scoring, turns, pin handling, touch input
 * and the computer's throws. Most tests do not roll a ball into the pins: a helper lays down a
 * chosen number, throws, and moves the ball close to the end line, then another waits until the
 * controller is ready. That makes results exact and leaves real rolling to the tests about
 * steering and the gutter.
 */
#include "VelmoFramework/Scripts/interface/OmbraDeformabile.h"
#include "app/content/Palette.h"
#include "engine/physics3d/Body3D.h"
#include "engine/render/Camera.h"
#include "games/bowling/ControllerBowling.h"
#include "games/bowling/entry.h"
#include "games/bowling/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::bowling {
namespace {

struct Bowling : GameTest<ControllerBowling> {
    static Body3D& ball() { return *match().pallaRigid; }
    static Node& pin(std::size_t index) { return *match().birilli[index]; }

    /// Throws a ball that touches nothing, and lays the first `count` standing pins down in the pit.
    static void fell(std::size_t count) {
        // Read once before any pin is moved, so the indexes stay fixed during the loop. Asking for
        // more pins than stand throws from at().
        const std::vector<std::size_t> standing = match().BirilliInPiedi();
        for (std::size_t i = 0; i < count; ++i)
            pin(standing.at(i)).at({0, -1.5F, kDeckEnd + 2 + static_cast<float>(i)}).turned(90);
        match().Lancia(Vec3::forward());
        // Set down after the throw, so it keeps its speed and soon crosses the end line. The
        // fallen pins lie at z = 27 to 36 at most, behind it.
        ball().setPosition({0, 0, kEndLine - 1});
    }

    void awaitBall() {
        // A won match may leave no next throw to wait for, so it ends the wait too.
        run().waitFor("the next throw", [] { return !match().pallaLanciata || match().vinto; });
        wait(0.1);  // The ball's return ends a frame or two later.
    }

    void bowl(std::initializer_list<std::size_t> throws) {
        for (const std::size_t count : throws) {
            fell(count);
            awaitBall();
        }
    }
};

TEST_F(Bowling, RoundsScoreStrikeSpareOrPinsAndPassTheLaneOn) {
    start(entry());
    bowl({10});
    // A strike is worth 14 and ends the round after one throw. A spare is worth 12, and any other
    // round its number of pins, so red goes from 14 to 21.
    EXPECT_EQ(match().punteggioRosso, 14);
    EXPECT_EQ(match().turno, Giocatore::BLU);
    EXPECT_EQ(match().materialeStrisciaBirilli->color(), Palette::kBlue);
    EXPECT_LT(Camera::main()->node().up().y, 0);
    EXPECT_TRUE(match().trigger->isActive());
    bowl({4, 6});
    EXPECT_EQ(match().punteggioBlu, 12);
    bowl({3, 4});
    EXPECT_EQ(match().punteggioRosso, 14 + 7);

    // A long rest shows that the new rack neither creeps nor topples, and that the shadows are
    // back to their plain shape.
    wait(10);
    for (std::size_t i = 0; i < match().birilli.size(); ++i) {
        EXPECT_TRUE(isNear(pin(i).position(), match().posizioniInizialiBirilli[i], 0.03F)) << i;
        EXPECT_TRUE(isNear(match().ombreBirilli[i]->ombraMesh->node().localScale(), Vec3::one(), 0.001F))
            << i;
    }
    EXPECT_EQ(match().BirilliInPiedi().size(), 10U);
}

TEST_F(Bowling, BetweenThrowsFallenPinsGoWobblersAreRightedAndStraysStayButCountAsDown) {
    start(entry());
    // Still upright, but far from its spot.
    pin(1).moveBy({0, 0, -3});
    fell(1);
    // Lifted first, because a pin tilted by 15 degrees reaches about 0.05 lower at the edge of its
    // foot and would start inside the boards.
    pin(9).moveBy({0, 0.1F, 0}).turned(15);
    awaitBall();
    EXPECT_FALSE(pin(0).isActive());
    EXPECT_TRUE(pin(1).isActive());
    EXPECT_GT(pin(9).up().y, 0.999F);
    bowl({0});
    // The second throw fells nothing; the two points are pin 0, which fell, and pin 1, which
    // strayed.
    EXPECT_EQ(match().punteggioRosso, 2);
}

TEST_F(Bowling, ATieIsPlayedOnUntilABlueRoundBreaksIt) {
    start(entry());
    // Skips to the last round. Strikes by both make it 14 to 14, and red's third strike leads 28
    // to 14 but must wait for blue's reply. Blue's spare makes it 28 to 26 and ends the match
    // after turn 12.
    match().match = 8;
    bowl({10, 10, 10});
    EXPECT_FALSE(match().vinto);
    bowl({9, 1});
    EXPECT_TRUE(match().vinto);
    EXPECT_EQ(match().match, 12);
    EXPECT_FALSE(match().canTap);
}

TEST_F(Bowling, OnlyAFingerFromBehindTheLineSteersAndThrows) {
    start(entry());
    // Starts past the line, so neither the touch nor the push may count.
    fingerDown(1, {2, 0, kThrowLine + 1});
    fingerMove(1, {2, 0, kThrowLine + 3});
    wait(0.5);
    EXPECT_FALSE(match().pallaLanciata);
    EXPECT_EQ(ball().position().x, 0);
    fingerUp(1);

    fingerDown(1, {-4.5F, 0, 1});
    wait(1);
    // The finger is at -4.5, but the ball stops at the left marker, at -3.55.
    EXPECT_NEAR(ball().position().x, match().fugaSinistra->position().x, 0.01F);
    EXPECT_FALSE(match().pallaLanciata);
    fingerMove(1, {4, 0, kThrowLine + 8});
    EXPECT_TRUE(match().pallaLanciata);
    EXPECT_NEAR(ball().speed(), match().intervalloPotenzaLancio.y, 0.01F);
    EXPECT_LE(ball().velocity().x, match().massimaAmpiezzaOrizzontale);
}

TEST_F(Bowling, ARestingFingerLeavesTheBallAloneAndASlidingOneCurvesIt) {
    start(entry());
    fingerDown(1, {-2, 0, kThrowLine + 1});
    match().Lancia(Vec3::forward());
    wait(0.4);
    EXPECT_NEAR(ball().velocity().x, 0, 0.01F);
    fingerMove(1, {3, 0, ball().position().z});
    wait(0.05);
    // The slide is long enough to reach the cap, and the push is that of a sixtieth of a second.
    // The wait is three times as long, so a finger at rest must add nothing more.
    EXPECT_NEAR(ball().velocity().x, match().potenzaEffettoMassima / ball().mass() / 60, 0.1F);
}

TEST_F(Bowling, AGutterBallRunsStraightOnAndFellsNothing) {
    start(entry());
    ball().setPosition(ball().position().withX(2));
    match().Lancia({1, 0, 1});
    awaitBall();
    // A first throw that fells nothing leaves a second one to come, so these ten are the same pins
    // and not a new rack.
    EXPECT_EQ(match().BirilliInPiedi().size(), 10U);
}

TEST_F(Bowling, TheStrongestComputerAimsAtTheFirstStandingPinWhileTheLaneIsShut) {
    start(entry(), Difficolta::Hard);
    // The middle of the error curve means no miss, so the aim can be checked exactly.
    match().curvaHard = Curve::constant(0.5F);
    match().intervalloDifficoltaHard = {1, 1};
    bowl({10});
    EXPECT_FALSE(match().trigger->isActive());
    EXPECT_GT(Camera::main()->node().up().y, 0);
    ASSERT_EQ(match().difficoltaCalcolataInversa, 0);
    for (std::size_t i = 0; i < 9; ++i) pin(i).setActive(false);

    // The first throw goes for the pocket marker, about 0.3 / 20 = 0.015 sideways for each unit
    // forward, even though pin 9 alone stands. The second goes for that pin.
    for (const Vec3 aim : {match().miraCorrettaCPU->position(), pin(9).position()}) {
        run().waitFor("the computer's throw", [] { return match().pallaLanciata; });
        EXPECT_NEAR(ball().speed(), match().intervalloPotenzaLancio.x, 0.01F);
        EXPECT_NEAR(ball().velocity().x / ball().velocity().z, aim.x / aim.z, 0.001F);
        ball().setPosition({0, 0, kEndLine - 1});
        awaitBall();
    }
    EXPECT_TRUE(match().trigger->isActive());
}

}  // namespace
}  // namespace brenvale::bowling
