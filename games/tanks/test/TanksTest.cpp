/*
 * Runs matches in a simulated world and checks the rules as a player meets them: driving, firing,
 * losing lives, the end of the match and the computer's conduct. Fingers are pressed on the sticks
 * where input matters, and shells are taken straight from a pool where only the hit does. Waits
 * are chosen from speeds and distances, so a change to the layout or to the shell speed can upset
 * them.
 */
#include "engine/scene/World.h"
#include "games/tanks/ResizeCollider.h"
#include "games/tanks/Tank.h"
#include "games/tanks/entry.h"
#include "games/tanks/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::tanks {
namespace {

struct Tanks : GameTest<ControllerTank> {
    static Tank& red() { return *match().tankRosso; }
    static Tank& blue() { return *match().tankBlu; }

    static Node& launchShell(const Tank& owner, Vec2 from, Vec2 direction) {
        // Goes round the gun, so neither the firing interval nor eventoSparo plays a part.
        return owner.poolProiettili->Istanzia(from)->setUp(direction);
    }

    void lean(InputQueue::FingerKey finger, const Joystick& stick, Vec2 direction) {
        // One unit from the stick's middle for a unit direction.
        fingerDown(finger, stick.node().position() + Vec3(direction));
    }
};

TEST_F(Tanks, FourThumbsDriveAndAimAtOnceAndTheWallsHold) {
    start(entry());
    lean(1, *red().joystick, {1, 0});
    lean(2, *red().joystickSparo, {0, -1});
    lean(3, *blue().joystick, {-1, 0});
    lean(4, *blue().joystickSparo, {1, 0});
    wait(3);
    // The wall stops the hull's edge, not its middle: 5.1 - 0.72 = 4.38, and the mirror image for
    // blue.
    EXPECT_NEAR(red().node().position().x, kHalfArena.x - kTankRadius, 0.05F);
    EXPECT_NEAR(blue().node().position().x, kTankRadius - kHalfArena.x, 0.05F);
    EXPECT_TRUE(isNear(red().torretta->up(), Vec3::down(), 0.02F));
    EXPECT_TRUE(isNear(blue().torretta->up(), Vec3::right(), 0.02F));
    // The hull's up axis must still face the viewer after a turn and a push along the wall.
    EXPECT_TRUE(isNear(red().node().up(), Vec3::back(), 0.001F));
    EXPECT_EQ(red().vita, red().vitaIniziale);
}

TEST_F(Tanks, AHeldAimStickFiresAfterHalfAnIntervalAndThenOnceInEach) {
    start(entry());
    red().sogliaSparo = 0.8F;
    int shots = 0;
    // The listener holds a reference to a local, so it has to be removed before the test returns.
    const ListenerId counter = red().eventoSparo.listen([&shots] { ++shots; });
    lean(1, *red().joystickSparo, {0, 1});
    // The waits add up to 0.3, 0.45, 1.1 and 1.3 seconds, on either side of the shots due at 0.4
    // and 1.2.
    for (const auto& [seconds, expected] : {std::pair{0.3, 0}, {0.15, 1}, {0.65, 1}, {0.2, 2}}) {
        wait(seconds);
        EXPECT_EQ(shots, expected);
    }
    fingerUp(1);
    wait(2);
    EXPECT_EQ(shots, 2);
    // Letting go clears the timer, so the next press starts from nothing.
    EXPECT_EQ(red().timerSparo, 0);
    red().eventoSparo.unlisten(counter);
}

TEST_F(Tanks, AShellCostsOneLifeAndTheLastEndsTheMatch) {
    start(entry());
    const int lives = red().vitaIniziale;
    // Shell and tank touch at 0.92 units between middles, so from 2 units away the hit comes after
    // about 0.12 seconds, well inside the wait.
    const Vec2 besideBlue = blue().myRigidbody->position() + Vec2{2, 0};
    launchShell(red(), besideBlue, Vec2::left());
    wait(0.3);
    EXPECT_EQ(scoreOnDisplay(), (std::array{lives, lives - 1}));

    blue().vita = 1;
    launchShell(red(), besideBlue, Vec2::left());
    wait(0.3);
    EXPECT_EQ(blue().fumo->rate(), 50);
    EXPECT_EQ(blue().fumo->startColor(), blue().coloreFumoNero);
    // A hit on the winner after the end must cost it nothing, as the score below confirms.
    red().Colpito();
    wait(0.9);
    EXPECT_EQ(scoreOnDisplay(), (std::array{lives, 0}));
    // About 1.1 seconds after the last hit there is no winner on display yet; 0.4 seconds later
    // there must be.
    EXPECT_FALSE(winnerOnDisplay());
    wait(0.4);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::ROSSO);
}

TEST_F(Tanks, OverlappingHitsLeaveTheCameraWhereItWas) {
    start(entry());
    const Vec3 rest = match().telecamera->position();
    red().Colpito();
    wait(0.03);
    // Proves that the first shake is under way, or the second hit would not overlap it and the
    // test would show nothing.
    ASSERT_NE(match().telecamera->position(), rest);
    blue().Colpito();
    wait(0.6);
    EXPECT_TRUE(isNear(match().telecamera->position(), rest, 1e-4F));
}

TEST_F(Tanks, ShellsEndOnEachOtherOnCoverAndOutsideTheField) {
    start(entry());
    // The first two close their gap of 4 units at 18 a second and touch after 0.2 seconds. The
    // third reaches the boulder after 1.75 units, in 0.19 seconds, and the last leaves the field
    // at y = 11 after 0.11.
    const std::array<Ref<Node>, 4> shells{
        launchShell(red(), {4, -2}, Vec2::up()), launchShell(blue(), {4, 2}, Vec2::down()),
        launchShell(red(), {-3, 0}, Vec2::right()), launchShell(blue(), {0, 10}, Vec2::up())};
    wait(0.3);
    for (const Ref<Node>& shell : shells) {
        EXPECT_FALSE(shell->isActive());
        EXPECT_EQ(shell->localScale(), Vec3::zero());
    }
}

TEST_F(Tanks, TheComputerIsHandicappedByItsStrengthAndLeadsItsAim) {
    start(entry(), Difficolta::Medium);
    const float strength = match().difficoltaCalcolata;
    // Strength divides the interval and multiplies the speed: at 0.5, a pause of 0.8 seconds would
    // become 1.6.
    EXPECT_FLOAT_EQ(blue().sogliaSparo, red().sogliaSparo / strength);
    EXPECT_FLOAT_EQ(blue().velocitaMassima, red().velocitaMassima * strength);

    red().Blocca();
    red().joystick->direzione = {1, 0};
    wait(0.1);
    // The expected lead follows red's stick, set by hand above, and shrinks with the strength:
    // 0.75 units at a strength of 0.5.
    const Vec2 target = red().myRigidbody->position() + Vec2{1.5F * strength, 0};
    EXPECT_TRUE(isNear(blue().joystickSparo->direzione,
                       (target - blue().myRigidbody->position()).normalized(), 1e-3F));
    EXPECT_TRUE(blue().isShooting);
}

TEST_F(Tanks, TheComputerWaitsThenFleesTheFirstNearShellAndTurnsAtTheWall) {
    start(entry(), Difficolta::Hard);
    const Vec2 home = blue().myRigidbody->position();
    wait(1);
    EXPECT_EQ(blue().myRigidbody->position(), home);

    // Both shells are within the dodging distance of 2 and fly away from blue, so neither hits.
    // The one launched first is the farther, on the right, and fleeing left shows that order
    // decides, not nearness.
    launchShell(red(), home + Vec2{1.9F, 0}, Vec2::right());
    launchShell(red(), home + Vec2{-1.2F, 0}, Vec2::left());
    run().step();
    EXPECT_TRUE(isNear(blue().joystick->direzione, Vec2::left(), 1e-3F));

    // With no shell left to flee, a reversal of the stick can be put down to the wall.
    red().poolProiettili->DisattivaTutti();
    run().waitFor("the turn", [] { return blue().joystick->direzione.x > 0.99F; });
    EXPECT_NEAR(blue().node().position().x, kTankRadius - kHalfArena.x, 0.1F);
}

using ResizeColliderTest = WorldTest;

TEST_F(ResizeColliderTest, TakesTwoFifthsOfTheWidthAndHalfTheHeight) {
    Node& node = makeNode("Area");
    const Ref<ResizeCollider> resizer = node.add<ResizeCollider>();
    resizer->boxCollider = node.add<BoxCollider3D>();
    resizer->verticeAltoSinistra = node.child("Corner").at({-5, 8});
    resizer->verticeBassoDestra = node.child("Corner").at({5, -4});
    for (int frame = 0; frame < 3; ++frame) world().advance(1.F / 60);
    // The corners span 10 by 12 units, so two fifths and a half give 4 by 6.
    EXPECT_EQ(resizer->boxCollider->size(), Vec3(4, 6, 0));
}

}  // namespace

}  // namespace brenvale::tanks
