/*
 * Plays whole rallies in a running game and checks strokes, points, serves and the computer's
 * paddle. Most tests skip the fingers: `redServes` gives red the serve and a chosen stroke, and
 * the test then waits for the point or for a set time. Blue's paddle is put aside where red's ball
 * must go unanswered.
 */
#include "games/ping-pong/OmbraPallina.h"
#include "games/ping-pong/Pallina.h"
#include "games/ping-pong/entry.h"
#include "games/ping-pong/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::ping_pong {
namespace {

struct PingPong : GameTest<ControllerPingPong> {
    static constexpr Vec3 kOutOfTheWay{30, 0, 0};

    static Pallina& ball() { return the<Pallina>(); }
    static Racchetta& red() { return *match().racchettaRossa; }
    static Racchetta& blue() { return *match().racchettaBlu; }

    // The stroke has to be in place before `Collisione`, which stands in for the paddle's touch
    // and sends the ball off with it.
    void redServes(Racchetta::Parametri stroke) {
        ball().Servizio(Giocatore::ROSSO);
        red().parametri = stroke;
        ball().Collisione(TipoCollisore::RacchettaSud);
    }

    void waitForThePoint() {
        within(5, [] { return ball().IsCaduta(); });
    }
};

TEST_F(PingPong, AFingerMovesItsOwnPaddleAndItsMotionMakesTheStroke) {
    start(entry());
    fingerDown(1, {6, 0, -12});
    fingerDown(2, {-6, 0, 3});
    wait(0.3);
    EXPECT_TRUE(isNear(red().node().position(), Vec3{6, 0, -12}, 0.05F));
    // The finger rests at z = 3 but the paddle is expected at 5, so it stops short of the net
    // while still following in x.
    EXPECT_TRUE(isNear(blue().node().position(), Vec3{-6, 0, 5}, 0.05F));

    // Moving from z = 3 to 6 draws blue's paddle away from the net, which gives negative power.
    fingerMove(2, {-6, 0, 6});
    EXPECT_EQ(blue().parametri.potenza, -0.5F);
    // The finger goes 3 across and 4 ahead, a path of 5, so the direction is 3 / 5 = 0.6.
    fingerMove(1, {9, 0, -8});
    EXPECT_EQ(red().parametri.potenza, 1);
    EXPECT_EQ(red().parametri.spin, 1);
    EXPECT_NEAR(red().parametri.direzione, 0.6F, 0.01F);
    fingerUp(1);
    EXPECT_EQ(red().parametri.spin, 0);
}

TEST_F(PingPong, PowerMakesAStrokeLongerWiderAndQuicker) {
    start(entry());
    ball().tempoAnimazioneIniziale = 0.8F;
    struct Case {
        float power, seconds, extraLength, reach;
    };
    // The base time is 0.8 seconds, which zero power keeps. At power -0.5 the ball lands 1 nearer
    // than the middle of blue's half and only 0.5 * 0.55 = 0.275 of `modificatoreDirezione` to the
    // side, after 0.9 seconds.
    for (const Case& stroke : {Case{1, 0.6F, 2, 1}, Case{0, 0.8F, 0, 0.7F}, Case{-0.5F, 0.9F, -1, 0.55F}}) {
        redServes({.direzione = 0.5F, .potenza = stroke.power});
        const Vec3 offCentre{0.5F * stroke.reach * ball().modificatoreDirezione, 0, stroke.extraLength};
        EXPECT_TRUE(isNear(ball().bezierPuntoFinale->position(),
                           ball().puntoCentraleCampoNord->position() + offCentre, 1e-4F));
        EXPECT_NEAR(ball().tempoAnimazione, stroke.seconds, 1e-5F);
    }
}

TEST_F(PingPong, AMissedReturnIsTheHittersPointAndAMissedTableIsNot) {
    start(entry());
    blue().node().setPosition(kOutOfTheWay);
    redServes({.direzione = 0.8F, .potenza = 1});
    waitForThePoint();
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 0}));

    // The same stroke as before but for the spin, which alone carries the ball past the table and
    // hands blue the point.
    redServes({.spin = 0.5F, .direzione = 0.8F, .potenza = 1});
    waitForThePoint();
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 1}));
    EXPECT_EQ(the<OmbraPallina>().node().localScale(), Vec3::zero());
}

TEST_F(PingPong, APaddleOverTheLandingSpotStrikesOnlyAfterTheBounce) {
    start(entry());
    std::vector<TipoCollisore> contacts;
    ball().eventoOnCollisione.listen([&contacts](TipoCollisore contact) { contacts.push_back(contact); });
    // Blue's blade is `kBladeReach` nearer to the net than its node, so this puts the blade's
    // centre at z = 6.
    blue().node().setPosition({0, 0, 6 + kBladeReach});
    redServes({});
    wait(1);
    EXPECT_EQ(contacts, (std::vector{TipoCollisore::RacchettaSud, TipoCollisore::Tavolo,
                                     TipoCollisore::RacchettaNord}));
}

TEST_F(PingPong, ADeadBallCannotBeStruck) {
    start(entry());
    blue().node().setPosition(kOutOfTheWay);
    redServes({});
    waitForThePoint();
    // The point is already given, so this touch must neither score nor stop the next serve, which
    // the wait leaves time for.
    ball().Collisione(TipoCollisore::RacchettaNord);
    wait(2);
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 0}));
    EXPECT_TRUE(ball().isServing);
}

TEST_F(PingPong, TheServeChangesEveryFivePointsAndNoneFollowsTheLast) {
    start(entry());
    match().punteggioPerVincere = 6;
    ball().Servizio(Giocatore::ROSSO);
    // Odd points go to blue and even ones to red, which makes 5-5 after ten. Blue serves after
    // points 5 to 9, seen by the ball at positive z, and red again after the tenth.
    for (int point = 1; point <= 10; ++point) {
        ball().Punto(point % 2 == 0 ? Giocatore::ROSSO : Giocatore::BLU);
        wait(1.1);
        EXPECT_EQ(ball().node().position().z > 0, point >= 5 && point < 10) << point;
    }
    // From 5-5 red's next point reaches 6 and ends the match with a lead of one.
    blue().node().setPosition(kOutOfTheWay);
    redServes({});
    waitForThePoint();
    wait(1.1);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::ROSSO);
    EXPECT_FALSE(ball().isServing);
}

TEST_F(PingPong, TheComputerReachesItsServeWhateverItsLastError) {
    start(entry(), Difficolta::Easy);
    blue().node().setPosition({6, 0, 15});
    // A leftover aiming error of 2 units must not keep the paddle from meeting the waiting ball.
    blue().offsetCasualeCPU = {2, 0, 0};
    ball().Servizio(Giocatore::BLU);
    within(5, [] { return !ball().isServing; });
    EXPECT_FALSE(ball().isServing);
    EXPECT_EQ(blue().parametri.potenza, match().difficoltaCalcolata);
}

TEST_F(PingPong, TheStrongestComputerDoesNotBackAwayFromASoftBall) {
    start(entry(), Difficolta::Hard);
    match().ImpostaDifficolta(1);
    blue().velocitaCPU = blue().intervalloVelocitaCPU.y;
    redServes({});
    wait(1.05);
    EXPECT_EQ(ball().racchettaCheHaColpito, match().racchettaBlu);
}

}  // namespace
}  // namespace brenvale::ping_pong
