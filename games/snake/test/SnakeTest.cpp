#include "games/snake/ControllerSnake.h"
#include "games/snake/Snake.h"
#include "games/snake/entry.h"
#include "games/snake/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::snake {
namespace {

struct SnakeGame : GameTest<ControllerSnake> {
    static Snake& red() { return *match().serpenteRosso; }
    static Snake& blue() { return *match().serpenteBlu; }
    static Vec2 head(const Snake& snake) { return snake.node().position().xy(); }

    /// Puts a head at a place, heading that way and steered straight on.
    static void place(Snake& snake, Vec2 where, Vec2 heading) {
        snake.node().setPosition(Vec3(where)).setUp(Vec3(heading));
        snake.direzione = heading;
    }
    /// Takes both snakes out of each other's way, across the lawn, heading along it.
    static void apart() {
        place(red(), {-4, -3}, Vec2::right());
        place(blue(), {4, 5}, Vec2::left());
    }
};

TEST_F(SnakeGame, AHeadPastAnEdgeByTheWrapDepthComesBackOutOfTheOppositeOne) {
    start(entry());
    const float w = match().larghezzaTeletrasporto;
    ASSERT_EQ(w, 1);
    const float right = kHalfLawn.x + w;
    const float top = kHalfLawn.y + w;
    const float past = 0.02F;
    struct Case {
        Vec2 from;
        Vec2 heading;
        Vec2 to;
    };
    // Each head moves one physics step of 0.05 along its edge, so only the wrap changes the other axis.
    const Case cases[] = {
        {{-right - past, 0}, Vec2::up(), {right, 0.05F}}, {{right + past, 0}, Vec2::down(), {-right, -0.05F}},
        {{0, top + past}, Vec2::right(), {0.05F, -top}},  {{0, -top - past}, Vec2::left(), {-0.05F, top}},
        {{-right, 0}, Vec2::up(), {-right, 0.05F}},       {{0, top}, Vec2::right(), {0.05F, top}},
    };
    for (const Case& c : cases) {
        place(blue(), {3, 6}, Vec2::left());
        place(red(), c.from, c.heading);
        run().step();
        EXPECT_NEAR(head(red()).x, c.to.x, 1e-3) << c.from.x << ", " << c.from.y;
        EXPECT_NEAR(head(red()).y, c.to.y, 1e-3) << c.from.x << ", " << c.from.y;
    }
}

TEST_F(SnakeGame, AStickHeldStraightBackNeverTurnsTheSnakeButAnySidewaysLeanDoes) {
    start(entry());
    apart();
    red().direzione = Vec2::left();
    wait(1);
    EXPECT_NEAR(red().node().up().x, 1, 1e-4);
    EXPECT_NEAR(red().node().up().y, 0, 1e-4);

    red().direzione = Vec2{-1, 0.05F}.normalized();
    wait(1);
    EXPECT_GT(red().node().up().y, 0.2F);
}

TEST_F(SnakeGame, HeadsThatMeetAreADrawAndAHeadOnABodyScoresForTheOtherSide) {
    start(entry());
    apart();
    place(blue(), head(red()) + Vec2{0.8F, 0}, Vec2::left());
    run().step();
    EXPECT_TRUE(red().colluso);
    EXPECT_TRUE(blue().colluso);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_EQ(match().punteggioBlu, 0);
    EXPECT_FALSE(match().canTap);

    // Both reset to their places with the first piece 1.5 behind, and crawl again.
    ASSERT_TRUE(within(2, [] { return match().canTap; }));
    EXPECT_EQ(head(red()), kStart);
    EXPECT_EQ(head(blue()), -kStart);
    EXPECT_EQ(red().listaPezziAggiunti.front()->position().xy(), (kStart - Vec2{0, kFirstPieceBehind}));
    EXPECT_EQ(blue().listaPezziAggiunti.front()->position().xy(), (-kStart + Vec2{0, kFirstPieceBehind}));
    EXPECT_FALSE(red().colluso || blue().colluso);

    // Red's head on blue's first piece gives blue the point, and red fades.
    wait(0.6);
    place(red(), blue().listaPezziAggiunti.front()->position().xy() + Vec2{-0.9F, 0}, Vec2::right());
    run().step();
    EXPECT_EQ(match().punteggioBlu, 1);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_TRUE(red().colluso);
    EXPECT_FALSE(blue().colluso);
    wait(0.3);
    EXPECT_EQ(red().testa->color().a, 0);
    EXPECT_EQ(blue().testa->color().a, 1);
}

// A new piece is put down where the last one is, and waits there until what it follows has moved for the
// lag: the whole body must still crawl on, leaving nothing behind where it set off.
TEST_F(SnakeGame, TheWholeBodyCrawlsOnAndNoPieceStaysWhereTheSnakeSetOff) {
    start(entry());
    const Vec2 setOff = red().listaPezziAggiunti.front()->position().xy();
    wait(4);
    ASSERT_GT(red().listaPezziAggiunti.size(), 4U);
    for (const Ref<Node>& piece : red().listaPezziAggiunti) {
        EXPECT_GT(distance(piece->position().xy(), setOff), 2) << "a piece stays where the snake set off";
    }
}

TEST_F(SnakeGame, TheResetWaitsLongerTheLongerBluesBodyIsWhoeverCrashed) {
    start(entry());
    apart();
    for (int i = 0; i < 9; ++i) blue().AggiungiPezzo();
    ASSERT_EQ(blue().listaPezziAggiunti.size(), 10U);
    // 10 pieces: 0.05 s each, and half a second.
    match().Punto(Giocatore::BLU, /*pareggio=*/false);
    EXPECT_FALSE(within(0.95, [] { return match().canTap; }));
    EXPECT_TRUE(within(0.1, [] { return match().canTap; }));
    EXPECT_EQ(blue().listaPezziAggiunti.size(), 1U);
}

TEST_F(SnakeGame, TwoCrashesInOneStepThatWinTheMatchOpenNoMorePlay) {
    start(entry());
    apart();
    match().punteggioRosso = match().punteggioPerVincere - 1;
    // The first point asks for a reset; the second decides the match.
    match().Punto(Giocatore::BLU, /*pareggio=*/false);
    match().Punto(Giocatore::ROSSO, /*pareggio=*/false);
    EXPECT_TRUE(match().vinto);
    const Vec2 stopped = head(red());
    wait(1.4);
    EXPECT_FALSE(match().canTap);
    EXPECT_EQ(head(red()), stopped);
}

TEST_F(SnakeGame, HardSteersExactlyAgainstRedsHeading) {
    start(entry(), Difficolta::Hard);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    apart();
    const Vec2 heading = Vec2{0.6F, 0.8F};
    place(red(), head(red()), heading);
    wait(0.2);  // Past the computer's slowest decision on Hard.
    for (int i = 0; i < 30; ++i) {
        run().step();
        const Vec2 wanted = blue().wantedDirezione;
        const Vec2 against = -red().node().up().xy();
        EXPECT_NEAR(wanted.x, against.x, 1e-3);
        EXPECT_NEAR(wanted.y, against.y, 1e-3);
    }
}

}  // namespace
}  // namespace brenvale::snake
