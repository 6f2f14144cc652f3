/*
 * Plays pool matches on the scene that entry() builds and checks the rules through
 * ControllerPool's public state and the score and winner on display. A test lays out the balls,
 * fires a shot through LanciaPalla or the fingers, lets the match run and reads the result. The
 * layout helpers act on a running match, so a start comes first and any value set on the match
 * follows it.
 */
#include <algorithm>

#include "games/pool/ControllerPool.h"
#include "games/pool/entry.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::pool {
namespace {

// The blue ball kind is written in full below, because `using enum Giocatore` already makes BLU
// mean the side.
constexpr auto ROSSA = TipoPallaBiliardo::ROSSA;
constexpr auto NERA = TipoPallaBiliardo::NERA;
using enum Giocatore;

struct Pool : GameTest<ControllerPool> {
    static Body2D& cueBall() { return *match().pallaBiancaRigidbody; }
    static TipoPallaBiliardo kindOf(const Body2D& ball) {
        return ball.node().get<TagPallaBiliardo>()->tipoPalla;
    }
    // Takes the first match in list order and dereferences it unchecked, so a ball of that kind
    // must be in listaPalle.
    static Body2D& first(TipoPallaBiliardo kind) {
        return **std::ranges::find_if(match().listaPalle,
                                      [kind](Ref<Body2D> ball) { return kindOf(*ball) == kind; });
    }

    /// Red is on turn, and the rack is lined up out of the way along the top cushion.
    void startClear(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        // The opening side depends on the seed, so the turn is forced to red here.
        match().turno = ROSSO;
        int index = 0;
        for (const Ref<Body2D> ball : match().listaPalle) {
            const int row = index / 8;
            // Eight balls to a row, 1.8 units apart: ball 0 lands at (-6.3, 12.6) and ball 9, in
            // row 1 and column 1, at (-4.5, 10.8).
            ball->setPosition(Vec2{static_cast<float>(index % 8) - 3.5F, 7.F - static_cast<float>(row)} *
                              1.8F);
            ++index;
        }
        cueBall().setPosition({0, -8});
    }

    /// A straight shot into the right middle pocket, or one that stops short of it.
    void shootAt(TipoPallaBiliardo kind, bool pots) {
        cueBall().setPosition({-5, 0});
        first(kind).setPosition({pots ? 4.F : -3.F, 0});
        match().LanciaPalla({pots ? 3.F : 0.8F, 0});
    }

    void settle() {
        within(20, [] { return match().isAzioneFinita; });
    }
};

TEST_F(Pool, ATurnGoesOnOnlyAfterACleanPot) {
    // With no shots before, the shot is a break: touching the other side's ball is forgiven, but
    // potting it or touching the black is not. Scores read red, then blue, so a blue ball that red
    // pots still counts for blue: {0, 1}.
    const struct {
        const char* name;
        int shotsBefore;
        TipoPallaBiliardo target;
        bool pots;
        bool isFoul;
        Giocatore next;
        std::array<int, 2> score;
    } shots[] = {
        {"own ball potted", 1, ROSSA, true, false, ROSSO, {1, 0}},
        {"own ball missed", 1, ROSSA, false, false, BLU, {0, 0}},
        {"other ball touched", 1, TipoPallaBiliardo::BLU, false, true, BLU, {0, 0}},
        {"other ball touched on the break", 0, TipoPallaBiliardo::BLU, false, false, BLU, {0, 0}},
        {"other ball potted on the break", 0, TipoPallaBiliardo::BLU, true, true, BLU, {0, 1}},
        {"black touched on the break", 0, NERA, false, true, BLU, {0, 0}},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        startClear();
        match().numeroTiri = shot.shotsBefore;
        shootAt(shot.target, shot.pots);
        wait(1.4);
        EXPECT_TRUE(match().biancaHaColpito);
        EXPECT_EQ(match().isFallo, shot.isFoul);
        settle();
        EXPECT_EQ(match().turno, shot.next);
        EXPECT_EQ(scoreOnDisplay(), shot.score);
    }
}

TEST_F(Pool, TheBlackWinsAfterSevenPointsAndLosesBeforeAndNothingFollowsIt) {
    for (const int points : {6, 7}) {
        startClear(Difficolta::Hard);
        match().punteggioRosso = points;
        shootAt(NERA, true);
        within(2, [] { return winnerOnDisplay().has_value(); });
        EXPECT_EQ(winnerOnDisplay(), points == 7 ? ROSSO : BLU);
        wait(1.5);
        // Asks for the computer's shot by hand: after a win it must leave the turn and the resting
        // cue ball alone.
        match().TiroCPUdelayed();
        EXPECT_TRUE(match().vinto);
        EXPECT_EQ(match().turno, ROSSO);
        EXPECT_EQ(cueBall().speed(), 0);
    }
}

TEST_F(Pool, APottedCueBallComesBackAndEndsAShotThatTouchedNothing) {
    startClear();
    cueBall().setPosition({5, 0});
    match().LanciaPalla({5, 0});
    wait(0.7);
    EXPECT_EQ(match().turno, BLU);
    EXPECT_TRUE(match().isAzioneFinita);
    EXPECT_TRUE(cueBall().isDynamic());
    EXPECT_EQ(match().pallaBianca->localScale().y, 1);
    EXPECT_TRUE(isNear(cueBall().position(), match().posizioneBiancaIniziale->position(), 0.01F));
}

TEST_F(Pool, ASlowBallRollsOverThePocket) {
    startClear();
    // Acts as a lower limit on speed: the same shot pots under the tree's 0, but nothing drops at
    // 100.
    match().velocitaMassimaPerEntrareInBuca = 100;
    shootAt(ROSSA, true);
    settle();
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 0}));
}

TEST_F(Pool, OneFingerPullsAndTheShotIsCapped) {
    startClear();
    fingerDown(1, {0, -8});
    fingerMove(1, {0, -20});
    fingerDown(2, {5, 5});
    fingerMove(2, {6, 7});
    fingerUp(2);
    wait(0.3);
    ASSERT_TRUE(match().isCaricando);
    EXPECT_GT(match().telecamera->orthographicSize(), 28);

    Vec2 pull;
    // Listens before the finger lifts, since the lift fires the shot. Pulling 12 units straight
    // down gives a shot straight up, held to potenzaMassima.
    match().eventoOnTiro.listen([&pull](Vec2 shot) { pull = shot; });
    fingerUp(1);
    EXPECT_TRUE(isNear(pull, Vec2{0, match().potenzaMassima}, 0.1F));
    wait(0.6);
    EXPECT_EQ(match().telecamera->orthographicSize(), 22);
}

TEST_F(Pool, TheComputerShootsOnceAndThePersonCannotAimMeanwhile) {
    startClear(Difficolta::Medium);
    shootAt(ROSSA, false);
    settle();
    int shots = 0;
    // Added once red's own shot is over, so that only the computer's is counted.
    match().eventoOnTiro.listen([&shots] { ++shots; });
    fingerDown(1, {0, -2});
    fingerMove(1, {0, -6});
    EXPECT_FALSE(match().isCaricando);
    fingerUp(1);
    wait(1.5);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(match().vinto);
}

TEST_F(Pool, TheComputerPrefersABallItCanSeeThenTheNearestAndLastTheBlack) {
    startClear(Difficolta::Medium);
    const std::vector<Ref<Node>>& blues = match().listaPalleBlu;
    first(ROSSA).setPosition({0, -6});
    blues[2]->setPosition({0, -3});
    EXPECT_EQ(match().TrovaPallaCPU(), blues[2]);
    // Blue 2 is 5 units from the cue ball but behind a red one. Blue 4, about 8.5 units away with
    // a clear line, is chosen although it is farther.
    blues[4]->setPosition({6, -14});
    EXPECT_EQ(match().TrovaPallaCPU(), blues[4]);
    match().punteggioBlu = 7;
    EXPECT_EQ(match().TrovaPallaCPU(), match().pallaNera);
}

TEST_F(Pool, EitherSideMayBreakFromItsOwnEndAtABallOfItsOwn) {
    int blueBreaks = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        start(entry(), kTwoPlayers, {.seed = seed});
        blueBreaks += IsBlu(match().turno);
        EXPECT_EQ(cueBall().position().y > 0, IsBlu(match().turno));
        EXPECT_EQ(match().pallaDavanti->tipoPalla, PallaDi(match().turno));
        EXPECT_EQ(std::ranges::count_if(match().listaPalle,
                                        [](Ref<Body2D> ball) { return kindOf(*ball) == ROSSA; }),
                  kBallsPerSide);
    }
    // Each side must open at least once in the six seeds, so a fixed opener fails.
    EXPECT_GT(blueBreaks, 0);
    EXPECT_LT(blueBreaks, 6);
}

}  // namespace
}  // namespace brenvale::pool
