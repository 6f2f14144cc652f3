/*
 * Plays matches and checks the rules of hitting, steering, scoring and serving, and the computer's
 * play. Each test opens a match with start(), usually places the ball or the crabs by hand, and
 * then lets time run with wait() or within(), because hits, landings and the pause after a point
 * come about only as time passes. Without a level start() gives a match for two people; with one,
 * the computer plays blue.
 */
#include <cmath>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "app/content/kit/sides.h"
#include "games/beach-volley/ControllerCrabbyVolley.h"
#include "games/beach-volley/Granchio.h"
#include "games/beach-volley/PallaVolley.h"
#include "games/beach-volley/entry.h"
#include "games/beach-volley/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::beach_volley {
namespace {

// Both spots are written out by hand and equal kServeSpot and its mirror image. If the layout
// moves its spot, these must follow, or the test that expects the ball back here after a point
// fails.
constexpr Vec3 kRedsSpot{0, -6};
constexpr Vec3 kBluesSpot{0, 6};
/// Well inside each crab's reach of the ball.
constexpr double kContactSeconds = 0.1;

struct BeachVolley : GameTest<ControllerCrabbyVolley> {
    static PallaVolley& ball() { return *match().scriptPalla; }
    static Granchio& crab(Giocatore side) {
        return IsRosso(side) ? *match().granchioRosso : *match().granchioBlu;
    }
    static Vec3 landing() { return match().posizioneArrivo->position(); }

    /// Holds the ball still at a point, out of any flight.
    static void placeBall(Vec3 point) {
        // The flight is cancelled first, or its tween would go on moving the ball away from the
        // point.
        VelmoTween::Cancella(match().tweenTraiettoria);
        match().palla->setPosition(point);
    }
    static void putCrab(Giocatore side, Vec3 point) {
        crab(side).node().setPosition(point);
        // The wanted position moves with the crab, so that no earlier target is left to draw it
        // away.
        crab(side).posizioneVoluta = point;
    }
    /// The side's crab steps under a ball held low at `point`.
    void hitAt(Giocatore side, Vec3 point) {
        placeBall(point);
        // The crab stands on the sand whatever the ball's height, so the height of the point
        // decides whether the claws meet it.
        putCrab(side, point.withZ(0));
        // This also uses up to 0.1 s of the flight that a hit starts, which tests that time a
        // flight have to count in.
        wait(kContactSeconds);
    }
};

TEST_F(BeachVolley, OnlyALowBallIsHitAndNoSideHitsTwiceInARow) {
    start(entry());
    // Here blue is 3 units from {0, 9}, where red's shot comes down, and its reach is 1.35 + 0.45
    // = 1.8, so it can't return the ball by accident.
    putCrab(Giocatore::BLU, {0, 12});
    hitAt(Giocatore::ROSSO, kRedsSpot + Vec3{0, 0, -0.5F});
    EXPECT_TRUE(ball().vergine) << "a ball above the claws flies over them";

    hitAt(Giocatore::ROSSO, kRedsSpot + Vec3{0, 0, -0.15F});
    ASSERT_FALSE(ball().vergine);
    EXPECT_EQ(ball().ultimoGiocatoreCheHaColpito, Giocatore::ROSSO);
    EXPECT_EQ(match().rimbalzi, 1);
    EXPECT_TRUE(isNear(landing(), match().centroCampoNord)) << "a two-person shot aims at the court's middle";
    EXPECT_TRUE(isNear(match().posizioneLancio->position(), kRedsSpot + Vec3{0, 0, -0.15F}, 0.3F));

    // Placing the ball ends its flight to blue's court, so red touches it while still the last to
    // have hit.
    hitAt(Giocatore::ROSSO, {2, -8});
    EXPECT_EQ(match().rimbalzi, 1) << "red may not hit its own shot";
    hitAt(Giocatore::BLU, {-3, 9});
    EXPECT_EQ(match().rimbalzi, 2);
    EXPECT_EQ(ball().ultimoGiocatoreCheHaColpito, Giocatore::BLU);
    EXPECT_TRUE(isNear(landing(), match().centroCampoSud));
}

TEST_F(BeachVolley, AFreshBallCanBeServedFromEitherHalf) {
    for (const Giocatore side : kSides) {
        SCOPED_TRACE(static_cast<int>(side));
        start(entry());
        hitAt(side, IsRosso(side) ? kRedsSpot : kBluesSpot);
        EXPECT_FALSE(ball().vergine);
        EXPECT_EQ(ball().ultimoGiocatoreCheHaColpito, side);
    }
}

TEST_F(BeachVolley, ATouchWhilePlayIsHeldChangesNothing) {
    start(entry());
    // Red scores: while the point is settled blue's crab meets the ball, which must not count as blue's.
    hitAt(Giocatore::ROSSO, kRedsSpot);
    ASSERT_TRUE(within(2, [] { return !match().canTap; }));
    placeBall({4, 9});
    putCrab(Giocatore::BLU, {4, 9});
    // Short enough to end within the pause: the wave that precedes the new serve starts only half
    // a second after the point.
    wait(0.2);
    EXPECT_FALSE(ball().vergine);
    EXPECT_EQ(ball().ultimoGiocatoreCheHaColpito, Giocatore::ROSSO);
    EXPECT_EQ(match().rimbalzi, 1);
}

TEST_F(BeachVolley, FlightsShortenByAFiftiethAHitDownToSevenTenths) {
    start(entry());
    match().velocitaPalla = 1.4F;
    struct Case {
        int hitsBefore;
        float seconds;
    };
    // The hit is counted before its flight is timed, so the first flight is already a fiftieth shorter.
    for (const Case c :
         {Case{0, 1.4F * (1 - 1.F / 50)}, Case{12, 1.4F * (1 - 13.F / 50)}, Case{24, 0.7F}, Case{60, 0.7F}}) {
        SCOPED_TRACE(c.hitsBefore);
        // With 12 hits before, the new one makes 13 and the flight lasts 1.4 * (1 - 13/50) = 1.036
        // s. With 24 it is 1.4 * (1 - 25/50) = 0.7 s, and with 60 the formula falls below zero, so
        // the lower limit alone gives 0.7 s.
        match().rimbalzi = c.hitsBefore;
        // A fresh ball may be hit by either side, which lets red hit again straight after its own
        // shot.
        ball().vergine = true;
        hitAt(Giocatore::ROSSO, kRedsSpot);
        EXPECT_NEAR(match().tweenTraiettoria->tempo, c.seconds, 1e-4);
    }
    // With the default every flight lasts 0.7 s, and only then does the ball come down.
    match().velocitaPalla = 0.7F;
    // One hit would give 0.7 * (1 - 1/50) = 0.686 s, which the limit raises back to 0.7 s.
    match().rimbalzi = 0;
    ball().vergine = true;
    hitAt(Giocatore::ROSSO, kRedsSpot);
    putCrab(Giocatore::ROSSO, {-8, -15});
    // With up to 0.1 s gone in hitAt, the two checks fall at about 0.6 s and 0.8 s, either side of
    // the landing.
    wait(0.5);
    EXPECT_EQ(match().punteggioRosso, 0);
    wait(0.2);
    EXPECT_EQ(match().punteggioRosso, 1);
}

TEST_F(BeachVolley, SteeringBendsOnlyTheHittersShotFadesWithTheFlightAndKeepsToTheCourt) {
    start(entry());
    putCrab(Giocatore::BLU, {0, 12});
    placeBall(kRedsSpot);
    putCrab(Giocatore::ROSSO, kRedsSpot);
    // Waiting for the hit itself, rather than through hitAt, leaves the first tenth of a second of
    // the flight still to be tested.
    ASSERT_TRUE(within(1, [] { return !ball().vergine; }));
    ControllerCrabbyVolley& volley = match();
    const float power = volley.potenzaEffetto;

    Vec3 before = landing();
    volley.EffettoPalla({1, 0}, Giocatore::ROSSO);
    EXPECT_EQ(landing(), before) << "not in the first tenth of a second";
    wait(volley.ritardoEffetto + 0.02);
    volley.EffettoPalla({1, 0}, Giocatore::BLU);
    EXPECT_EQ(landing(), before) << "only the side that hit last steers";

    const float p = volley.tweenTraiettoria->GetPercentualeProgresso();
    volley.EffettoPalla({1, 0}, Giocatore::ROSSO);
    // The bend shrinks with the square of the progress: with a power of 0.27, a call halfway
    // through moves the landing by 0.27 * (1 - 0.25) = 0.2025.
    EXPECT_NEAR(landing().x - before.x, power * (1 - p * p), 1e-4);

    // Together with the earlier wait this comes to about 0.57 s of a 0.7 s flight: late enough for
    // the fading to show, but before the ball lands.
    wait(0.45);
    before = landing();
    const float late = volley.tweenTraiettoria->GetPercentualeProgresso();
    ASSERT_GT(late, 0.75F);
    volley.EffettoPalla({-1, 0}, Giocatore::ROSSO);
    EXPECT_NEAR(before.x - landing().x, power * (1 - late * late), 1e-4);
    EXPECT_LT(before.x - landing().x, power / 2) << "late steering has little effect";

    // No time passes between these calls, so the flight can't end meanwhile. Together they push
    // far past the court's corner at {7, 15}, and the landing must stop exactly on its edges.
    for (int call = 0; call < 200; ++call) volley.EffettoPalla({1, 1}, Giocatore::ROSSO);
    EXPECT_EQ(landing().x, volley.campoNord.xMassima);
    EXPECT_EQ(landing().y, volley.campoNord.yMassima);
}

TEST_F(BeachVolley, ALandingScoresForTheHitterStopsBothCrabsAndTheLoserServes) {
    start(entry());
    // In this corner blue is over 8 units from the landing point, and its run to the right takes
    // it no nearer.
    putCrab(Giocatore::BLU, {7, 14});
    hitAt(Giocatore::ROSSO, kRedsSpot);
    Granchio& blue = crab(Giocatore::BLU);
    blue.Muovi({1, 0});
    ASSERT_EQ(blue.stato, Granchio::Stato::Corri);
    ASSERT_TRUE(within(1, [] { return match().punteggioRosso == 1; }));
    EXPECT_FALSE(match().canTap);
    EXPECT_EQ(blue.stato, Granchio::Stato::Idle);
    EXPECT_EQ(blue.direzioneJoystick, Vec2::zero());
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 0}));

    wait(0.6);
    EXPECT_TRUE(match().onda->node().isActive()) << "the wave washes in half a second after the point";
    // About 1.6 s after the point the ball, the crabs and the hit count are back in place but play
    // is still held; it opens within the next half second.
    wait(1);
    EXPECT_TRUE(isNear(match().palla->position(), kBluesSpot)) << "blue lost the point, so blue serves";
    EXPECT_TRUE(ball().vergine);
    EXPECT_EQ(match().rimbalzi, 0);
    EXPECT_TRUE(isNear(blue.node().position(), {0, 12}));
    EXPECT_FALSE(match().canTap);
    wait(0.5);
    EXPECT_TRUE(match().canTap);
}

TEST_F(BeachVolley, TheWinningPointEndsTheMatchASecondLater) {
    start(entry());
    // One point short of winning, so a single landed shot by blue decides the match.
    match().punteggioBlu = match().punteggioPerVincere - 1;
    putCrab(Giocatore::ROSSO, {-7, -14});
    hitAt(Giocatore::BLU, kBluesSpot);
    ASSERT_TRUE(within(1, [] { return match().vinto; }));
    // The match counts as won at once, while the result is shown only after the pause.
    EXPECT_FALSE(winnerOnDisplay());
    wait(1.1);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::BLU);
}

TEST_F(BeachVolley, AFingerLeadsTheCrabWithinItsCourtAndShortOfTheNet) {
    start(entry());
    const Vec3 start = crab(Giocatore::ROSSO).node().position();
    fingerDown(1, start + Vec3{0.05F, 0.05F});
    wait(0.3);
    EXPECT_TRUE(isNear(crab(Giocatore::ROSSO).node().position(), start, 0.01F))
        << "a lean under the threshold leaves it standing";
    // The finger goes to y = -1, nearer the net than kNetGap = 1.35 + 0.45 + 0.3 = 2.1. The crab
    // is held at -2.1 with the finger still ahead of it, which is why it goes on running until the
    // release.
    fingerMove(1, {-5, -1});
    wait(1);
    const Vec3 place = crab(Giocatore::ROSSO).node().position();
    EXPECT_NEAR(place.x, -5, 0.3F);
    EXPECT_NEAR(place.y, -kNetGap, 1e-3) << "it stops short of the net";
    EXPECT_EQ(crab(Giocatore::ROSSO).stato, Granchio::Stato::Corri);
    fingerUp(1);
    wait(0.1);
    EXPECT_EQ(crab(Giocatore::ROSSO).stato, Granchio::Stato::Idle);
}

TEST_F(BeachVolley, TheShadowLeansTowardsTheMiddleAsTheBallRises) {
    start(entry());
    const PallaVolley& volley = ball();
    struct Case {
        float height;  // A share of the top height.
        float scale;   // Of the ball's place on the sand.
    };
    // On the sand the shadow lies a little further out than the ball, at the top height near the middle.
    for (const Case c : {Case{0, 1.08F}, Case{1, 0.1F}, Case{0.5F, 0.59F}}) {
        SCOPED_TRACE(c.height);
        placeBall({2, 4, c.height * volley.altezzaMassimaPalla});
        wait(0.02);
        // The factor runs evenly from 1.08 on the sand to 0.1 at the top: halfway it is (1.08 +
        // 0.1) / 2 = 0.59, which takes {2, 4} to {1.18, 2.36} before the offset is added.
        const Vec3 expected = Vec3{2, 4} * c.scale + volley.offsetOmbraDaApplicare;
        EXPECT_TRUE(isNear(volley.ombraPalla->position(), expected, 1e-3F));
    }
}

TEST_F(BeachVolley, TheComputerServesAndMovesOnEveryLevelEvenAtAHalvedPace) {
    for (const Difficolta level : {Difficolta::Easy, Difficolta::Medium, Difficolta::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        start(entry(), level);
        const Vec2 range = match().PrendiIntervalloDifficolta();
        EXPECT_GE(match().difficolta, range.x);
        EXPECT_LE(match().difficolta, range.y);
        // Taller than the 40 units of kField, so red's touch area spans both halves when blue
        // needs no finger.
        EXPECT_EQ(match().touchableRosso->node().localScale().y, 50);

        // The slowest it can be: the weakest of the level, halved.
        match().difficolta = range.x / 2;
        // Red is out of reach in its corner, so only blue can take the serve.
        putCrab(Giocatore::ROSSO, {-7, -14});
        placeBall(kBluesSpot);
        ball().vergine = true;
        ASSERT_TRUE(within(30, [] { return !ball().vergine; })) << "blue walks up and serves";
        EXPECT_EQ(ball().ultimoGiocatoreCheHaColpito, Giocatore::BLU);
    }
}

TEST_F(BeachVolley, TheComputerChasesRedsShotsStopsAfterItsOwnAndSpreadsThemByItsStrength) {
    start(entry(), Difficolta::Hard);
    putCrab(Giocatore::BLU, {0, 12});
    hitAt(Giocatore::ROSSO, kRedsSpot);
    const float gap = distance(crab(Giocatore::BLU).node().position(), landing());
    wait(0.2);
    // Closing more than 1 unit in 0.2 s means approaching the landing point faster than 5 units a
    // second.
    EXPECT_LT(distance(crab(Giocatore::BLU).node().position(), landing()), gap - 1);

    for (int shot = 0; shot < 20; ++shot) {
        // Without a fresh ball blue, which hit last, could not hit again.
        ball().vergine = true;
        hitAt(Giocatore::BLU, {0, 5});
        const Vec3 lands = landing();
        // The spread may reach 8 units at full strength; at 0.9, the bottom of the hard range, it
        // stays within 7.2.
        EXPECT_LE(distance(lands, match().centroCampoSud), 8 * match().difficolta + 1e-4);
        const Vec3 still = crab(Giocatore::BLU).node().position();
        wait(0.1);
        EXPECT_EQ(crab(Giocatore::BLU).node().position(), still) << "it never steers its own shot";
    }
}

}  // namespace
}  // namespace brenvale::beach_volley
