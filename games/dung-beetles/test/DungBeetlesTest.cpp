/*
 * Plays matches on the tree that entry() starts and checks scoring, growth, steering, bumpers and
 * computer play. A test starts a match, sets the positions of the beetles and the ball directly,
 * lets the world run with wait or within, and then reads the state of the pieces. Many expected
 * values are worked out from the pieces' own fields, so they follow a change of tuning, but the
 * places and several waits are plain numbers that depend on the present layout.
 */
#include <cmath>

#include "app/shell/Controller.h"
#include "engine/physics2d/Contact2D.h"
#include "games/dung-beetles/CoccinellaBumper.h"
#include "games/dung-beetles/ControllerStercorari.h"
#include "games/dung-beetles/PallinaLetame.h"
#include "games/dung-beetles/Stercorario.h"
#include "games/dung-beetles/entry.h"
#include "games/dung-beetles/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::dung_beetles {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Counts the collisions that begin on its node.
struct BeginCounter : Component {
    int begins = 0;
    void onCollisionBegin2D(const Contact2D& /*contact*/) override { ++begins; }
};

struct DungBeetles : GameTest<ControllerStercorari> {
    static PallinaLetame& ball() { return *match().letame; }
    static Stercorario& red() { return *match().stercorarioRosso; }
    static Stercorario& blue() { return *match().stercorarioBlu; }
    /// Puts the beetles where nothing of theirs reaches the ball.
    static void parkBeetles() {
        red().myRigid->setPosition({-3, -10});
        blue().myRigid->setPosition({3, -10});
    }
    // The jump counts as distance rolled once a frame has run, which the growth test uses to roll
    // the ball an exact length.
    static void placeBall(Vec2 place) {
        ball().myRigidbody->setPosition(place);
        ball().Blocca();
    }
};

TEST_F(DungBeetles, ABallOnAFinishLineScoresForThatSideAndThePiecesGoBackAfterASecond) {
    struct Case {
        float y;
        Giocatore scorer;
    };
    // Blue scores at y = 10 and red at y = -10. Each pass starts a new match, so the first point
    // is not carried into the second.
    for (const Case line : {Case{kFinishY, Giocatore::BLU}, Case{-kFinishY, Giocatore::ROSSO}}) {
        start(entry());
        const Vec3 redStart = red().node().position();
        parkBeetles();
        // The finish marker stands at x = 0. Putting the ball down at x = 2 shows that the height
        // alone decides, across the meadow.
        placeBall({2, line.y});
        wait(kFrame);
        // Read after the scoring frame, so that the jump onto the line is already included and any
        // later difference would be growth during the pause.
        const float rolled = ball().distanzaPercorsa;
        EXPECT_EQ(match().GetPunteggioGiocatore(line.scorer), 1) << line.y;
        EXPECT_EQ(match().GetPunteggioGiocatore(Inverso(line.scorer)), 0) << line.y;
        EXPECT_FALSE(match().canTap);

        // Play is closed: the ball neither scores again nor grows while it waits.
        placeBall({2, 2 * line.y});
        wait(0.5);
        EXPECT_EQ(match().GetPunteggioGiocatore(line.scorer), 1);
        EXPECT_EQ(ball().distanzaPercorsa, rolled);

        // Half a second of the delay has already passed, so this ends about 0.1 seconds after the
        // reset is due.
        wait(ControllerStercorari::kAttesaReset - 0.5 + 0.1);
        EXPECT_TRUE(isNear(ball().node().position(), {}, 1e-3F));
        EXPECT_TRUE(isNear(red().node().position(), redStart, 1e-3F));
        // The pieces are back in place, but play stays closed for a second wait of the same
        // length.
        EXPECT_FALSE(match().canTap);
        wait(ControllerStercorari::kAttesaReset);
        EXPECT_TRUE(match().canTap);
    }
}

TEST_F(DungBeetles, TheLastPointWinsOneAndAHalfSecondsLaterWithNoReset) {
    start(entry());
    parkBeetles();
    // One ball short of the win: with 3 needed, blue starts at 2 and the next ball decides the
    // match.
    match().punteggioBlu = match().punteggioPerVincere - 1;
    placeBall({0, kFinishY + 0.5F});
    wait(kFrame);
    EXPECT_TRUE(match().vinto);
    EXPECT_FALSE(match().isResettandoMatch);
    // The two waits close in on the moment of victory: with the frame above, the first check falls
    // about 0.08 seconds before kAttesaVittoria and the second about 0.07 after it.
    wait(ControllerStercorari::kAttesaVittoria - 0.1);
    EXPECT_EQ(the<Controller>().vittorieBlu, 0) << "the banner waits";
    wait(0.15);
    EXPECT_EQ(the<Controller>().vittorieBlu, 1);
}

TEST_F(DungBeetles, TheBallGrowsWithTheDistanceRolledUpToFullSize) {
    start(entry());
    parkBeetles();
    wait(0.5);
    EXPECT_EQ(ball().percentualeIngrandimento, 0) << "a ball left alone does not grow";
    EXPECT_EQ(ball().colliderCerchio->radius(), ball().intervalloCollider.x);

    // Full growth takes 60 units, so half is 30: the ball goes 15 out and 15 back. The frame
    // between the two jumps is needed for the way out to be measured before the ball returns.
    const float half = ball().distanzaMassimaIngrandimento / 2;
    placeBall({half / 2, 0});
    wait(kFrame);
    placeBall({0, 0});
    wait(kFrame * 2);
    EXPECT_NEAR(ball().percentualeIngrandimento, 0.5F, 1e-3F);
    EXPECT_NEAR(ball().colliderCerchio->radius(),
                (ball().intervalloCollider.x + ball().intervalloCollider.y) / 2, 1e-3F);

    // Brings the total to 61 units, one past full growth, to show that the share stops at 1.
    placeBall({half + 1, 0});
    wait(kFrame * 2);
    EXPECT_EQ(ball().percentualeIngrandimento, 1) << "growth stops at full";
    EXPECT_EQ(ball().colliderCerchio->radius(), ball().intervalloCollider.y);
    EXPECT_EQ(ball().myRigidbody->mass(), ball().intervalloMassa.y);
    EXPECT_NEAR(ball().inner->localScale().x, ball().intervalloInner.y, 1e-5F);
    EXPECT_NEAR(ball().bordo->localScale().x, ball().intervalloOutline.y, 1e-5F);
}

TEST_F(DungBeetles, ABeetleWalksAtItsSpeedAndSlowsWhileItTouchesTheBall) {
    start(entry());
    Stercorario& beetle = red();
    blue().myRigid->setPosition({6, -8});
    beetle.myRigid->setPosition({-5, -6});
    beetle.joystick->SetDirezione({1, 0, 0});
    wait(1);
    EXPECT_FALSE(beetle.isToccandoSterco);
    EXPECT_NEAR(beetle.myRigid->velocity().x, beetle.velocitaMovimento, 0.05F);
    EXPECT_NEAR(beetle.myRigid->velocity().y, 0, 0.05F);
    // Half a lean of the stick should give 2.75 units a second, half of 5.5, and a single frame is
    // enough for the change.
    beetle.joystick->SetDirezione({0.5F, 0, 0});
    wait(kFrame);
    EXPECT_NEAR(beetle.myRigid->speed(), beetle.velocitaMovimento / 2, 0.05F)
        << "speed follows the stick's lean";

    // Into the ball from below.
    beetle.myRigid->setPosition({0, -3});
    beetle.joystick->SetDirezione({0, 1, 0});
    ASSERT_TRUE(within(2, [&] { return beetle.isToccandoSterco; }));
    wait(kFrame);
    // Touching the ball cuts 5.5 units a second to 0.8 of that, 4.4.
    EXPECT_NEAR(beetle.myRigid->speed(), beetle.velocitaMovimento * beetle.velocitaRidotta, 0.05F);
}

TEST_F(DungBeetles, TheHeadTurnsTowardTheBallNoFurtherThanItsLimit) {
    start(entry());
    parkBeetles();
    Stercorario& beetle = red();
    beetle.myRigid->setPosition({0, 2});
    const float limit = beetle.angoloRotazioneTestaMassimo;
    // Red faces down; the ball at its side, to its left and then to its right.
    for (const float side : {-1.F, 1.F}) {
        placeBall(beetle.node().position().xy() + Vec2{side * 3, 0});
        wait(2);
        const float z = beetle.testa->localEuler().z;
        // The angle is read between 0 and 360, so a turn of -25 degrees appears as 335. Both forms
        // of the limit are accepted.
        EXPECT_TRUE(std::abs(z - limit) < 0.01F || std::abs(z - (360 - limit)) < 0.01F) << z;
    }
    // Ahead, it looks straight at it.
    placeBall(beetle.node().position().xy() + Vec2{0, -3});
    wait(3);
    const float z = beetle.testa->localEuler().z;
    // Takes the shorter way to zero, so that 359.5 counts as half a degree off.
    EXPECT_LT(std::min(z, 360 - z), 1) << z;
}

TEST_F(DungBeetles, ALadybirdKicksTheBallAwayExceptWhileItsWingsAreMoving) {
    start(entry());
    parkBeetles();
    CoccinellaBumper& ladybird = *world().findFirst<CoccinellaBumper>();
    ladybird.potenza = 20;  // A kick well beyond any bounce.
    const Vec2 at = ladybird.node().position().xy();
    const Vec2 from{at.x, 0};
    // Distance between the two middles when an ungrown ball touches the ladybird: 0.85 + 0.85 =
    // 1.7.
    const float gap = kLadybirdRadius + ball().intervalloCollider.x;

    // Starts the ball 0.2 units short of touching, on the side of the meadow's middle. At 3 units
    // a second it arrives in about 0.07 seconds, well within the wait.
    const auto throwAt = [&] {
        placeBall(at + (from - at).normalized() * (gap + 0.2F));
        ball().myRigidbody->setVelocity((at - from).normalized() * 3);
        wait(0.15);
    };
    throwAt();
    EXPECT_TRUE(ladybird.isAnimando);
    // The bar is 20 * 1.7 * 0.7 = 23.8, far above what a ball arriving at 3 could reach by
    // bouncing.
    EXPECT_GT(ball().myRigidbody->speed(), ladybird.potenza * gap * 0.7F);
    EXPECT_GT(dot(ball().myRigidbody->velocity(), from - at), 0) << "away from the ladybird";

    // The wings need 0.1 + 0.35 = 0.45 seconds to open and close. The two throws together last
    // 0.3, so the second one lands during the flap.
    throwAt();
    ASSERT_TRUE(ladybird.isAnimando);
    EXPECT_LT(ball().myRigidbody->speed(), 5) << "no kick during the flap";

    wait(ladybird.velocitaAperturaAli + ladybird.velocitaChiusuraAli);
    EXPECT_FALSE(ladybird.isAnimando);
    throwAt();
    EXPECT_GT(ball().myRigidbody->speed(), ladybird.potenza * gap * 0.7F);
}

TEST_F(DungBeetles, AGrowingBallKeepsItsContactWithTheBeetleThatPushesIt) {
    start(entry());
    const Ref<BeginCounter> counter = ball().node().add<BeginCounter>();
    blue().myRigid->setPosition({6, -8});
    red().myRigid->setPosition({0, -3});
    red().joystick->SetDirezione({0, 1, 0});
    ASSERT_TRUE(within(2, [&] { return counter->begins > 0; }));
    const int begins = counter->begins;
    // At 4.4 units a second the pair travels about 6.6 units, short of the line at 10, so no reset
    // breaks the contact.
    wait(1.5);
    EXPECT_GT(ball().percentualeIngrandimento, 0);
    // Had the change of radius ended and renewed the contact, a further begin would have been
    // counted.
    EXPECT_EQ(counter->begins, begins);
}

TEST_F(DungBeetles, TheComputerSteersBlueByItsStickAndStandsStillAtNoStrength) {
    start(entry(), Difficolta::Hard);
    // This is the node of blue's stick, set in tree.cpp. It is inactive, yet its direction is
    // still steered below.
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    wait(0.5);
    EXPECT_GT(blue().joystick->direzione.length(), 0.5F);
    EXPECT_GT(blue().myRigid->speed(), 1);

    // Strength acts on the beetle's movement and not on the stick: at 0 the stick still leans
    // while the beetle stands.
    match().ImpostaDifficolta(0);
    wait(0.5);
    EXPECT_GT(blue().joystick->direzione.length(), 0.5F) << "it steers all the same";
    EXPECT_LT(blue().myRigid->speed(), 0.01F);
}

}  // namespace
}  // namespace brenvale::dung_beetles
