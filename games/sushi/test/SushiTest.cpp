#include <array>
#include <vector>

#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "engine/render/SpriteRenderer.h"
#include "games/sushi/BacchetteSushi.h"
#include "games/sushi/BlurRadialeSushi.h"
#include "games/sushi/ControllerSushi.h"
#include "games/sushi/Sashimi.h"
#include "games/sushi/entry.h"
#include "games/sushi/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::sushi {
namespace {

constexpr Vec3 kRedHalf{1, -5, 0};
constexpr Vec3 kBlueHalf{-1, 5, 0};

// Seconds, as the rules give them: the chopsticks close in 0.1, a caught piece reaches the mouth 0.7 later,
// and a whole pinch lasts 0.6.
constexpr double kClosing = 0.1;
constexpr double kFlight = 0.7;
constexpr double kWholePinch = 0.6;
constexpr double kSlack = 0.05;

struct Sushi : GameTest<ControllerSushi> {
    static Rotazione& spin() { return *match().scriptRotazione; }
    static Node& plate() { return spin().node(); }

    /// Holds the plate still, turned by `degrees` from where the set was laid. At 45 a piece lies under
    /// each side's chopsticks, at 0 none does.
    static void holdPlate(float degrees) {
        spin().rotazione = {};
        plate().setLocalEuler({0, 0, degrees});
    }
    /// The piece of the set that now lies nearest `point`.
    static Sashimi& pieceNear(Vec2 point) {
        Sashimi* nearest = nullptr;
        float best = 1e9F;
        for (const Ref<Node>& piece : match().pezziInCampo) {
            const float distance = (piece->position().xy() - point).length();
            if (distance < best) {
                best = distance;
                nearest = piece->get<Sashimi>().get();
            }
        }
        return *nearest;
    }
    static void makePieces(std::array<bool, ControllerSushi::kNumeroPezzi> riceBalls) {
        for (std::size_t i = 0; i < riceBalls.size(); ++i)
            match().pezziInCampo.at(i)->get<Sashimi>()->isOnigiri = riceBalls.at(i);
    }
    static void setScores(int red, int blue) {
        match().punteggioRosso = red;
        match().punteggioBlu = blue;
    }
};

TEST_F(Sushi, ThePlateTakesItsSetAndSpinsUpToFullSpeedWhileTheCountdownRuns) {
    launch(entry());
    wait(0.25);
    EXPECT_FALSE(match().pezziInCampo.front()) << "the set comes 0.3 s in";
    EXPECT_EQ(spin().rotazione.z, 0.F);
    wait(0.1);
    for (const Ref<Node>& piece : match().pezziInCampo) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->parent().get(), &plate());
    }
    EXPECT_EQ(match().numeroPezziInGioco, ControllerSushi::kNumeroPezzi);
    EXPECT_LT(std::abs(spin().rotazione.z), 1.F) << "the spin has only begun to rise";

    // 1.5 s of ramp from 0.3 s: full speed by 1.8 s, and still no tap counts.
    wait(1.5);
    EXPECT_FLOAT_EQ(spin().rotazione.z, kSpin);
    EXPECT_FALSE(match().canTap);
}

TEST_F(Sushi, TheBlurFollowsTheSpinEitherWayOnlyWithinItsRange) {
    start(entry());
    auto& blur = the<BlurRadialeSushi>();
    blur.rotazioneMinimaPerEffetto = 2;
    blur.rotazioneMassimaPerEffetto = 6;
    struct Case {
        float spin;
        float alpha;
    };
    // Outside the range the last alpha stays: 0.5 from the case before it.
    for (const Case& c : std::vector<Case>{{-4, 0.5F}, {-1, 0.5F}, {2, 0}, {6, 1}, {-6.5F, 1}, {3, 0.25F}}) {
        SCOPED_TRACE(c.spin);
        spin().rotazione.z = c.spin;
        wait(0.05);
        EXPECT_NEAR(blur.spriteEffettoVelocita->color().a, c.alpha, 1e-4);
    }
}

TEST_F(Sushi, ACaughtPieceScoresOnReachingTheMouthAndARiceBallScoresThree) {
    start(entry());
    holdPlate(45);
    pieceNear(kPinch).isOnigiri = false;
    pieceNear(-kPinch).isOnigiri = true;
    tap(kRedHalf);
    tap(kBlueHalf);
    EXPECT_EQ(match().punteggioRosso, 0) << "the point waits for the mouth";
    EXPECT_EQ(match().punteggioBlu, 0);
    wait(kClosing + kFlight + kSlack);
    EXPECT_EQ(match().punteggioRosso, 1);
    EXPECT_EQ(match().punteggioBlu, 3);
    EXPECT_EQ(match().numeroPezziInGioco, 2);
}

TEST_F(Sushi, AnEmptyPinchCostsTwoPointsButNeverGoesBelowNothingNorEndsTheMatch) {
    launch(entry());
    tap(kRedHalf);
    wait(kWholePinch + kSlack);
    EXPECT_EQ(match().punteggioRosso, 0) << "taps are shut until the countdown ends";
    ASSERT_TRUE(within(3, [] { return match().canTap; }));

    holdPlate(0);
    setScores(3, 1);
    tap(kRedHalf);
    tap(kRedHalf);  // while the first pinch runs: nothing
    tap(kBlueHalf);
    wait(kWholePinch + kSlack);
    EXPECT_EQ(match().punteggioRosso, 1);
    EXPECT_EQ(match().punteggioBlu, 0);
    tap(kRedHalf);
    wait(kWholePinch + kSlack);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_FALSE(match().vinto);
}

TEST_F(Sushi, TheLastPieceOfASetOrARiceBallPastTheWinningScoreWinsAtOnceWithoutARefill) {
    // Below the winning score by: one, with an ordinary piece that is the set's last; two, with a rice ball.
    struct Case {
        int short_;
        bool riceBall;
        int piecesLeft;
    };
    for (const Case& c : std::vector<Case>{{1, false, 1}, {2, true, 4}}) {
        SCOPED_TRACE(c.short_);
        start(entry());
        holdPlate(45);
        const int winning = match().punteggioPerVincere;
        setScores(winning - c.short_, 0);
        pieceNear(kPinch).isOnigiri = c.riceBall;
        match().numeroPezziInGioco = c.piecesLeft;
        tap(kRedHalf);
        wait(kClosing + kFlight + kSlack);
        EXPECT_TRUE(match().vinto);
        EXPECT_EQ(match().punteggioRosso, c.riceBall ? winning + 1 : winning);
        EXPECT_FALSE(match().isCreatingPezzi);
    }
}

TEST_F(Sushi, AnEatenSetStopsThePlateForANewOneThatSpinsAtAboutTheSameSpeed) {
    start(entry());
    holdPlate(45);
    match().numeroPezziInGioco = 1;
    const Ref<Node> last = pieceNear(kPinch).node();
    pieceNear(kPinch).isOnigiri = false;
    spin().rotazione.z = -2;
    // Turning slowly, the piece is still under the chopsticks when they shut.
    tap(kRedHalf);
    wait(kClosing + kFlight + kSlack);
    ASSERT_EQ(match().punteggioRosso, 1);
    EXPECT_TRUE(match().isCreatingPezzi);

    // The plate slows to a stop over 0.6 s, with the old set on it and at the mouths.
    wait(0.3);
    EXPECT_LT(std::abs(spin().rotazione.z), 2.F);
    EXPECT_GT(std::abs(spin().rotazione.z), 0.F);
    EXPECT_TRUE(last);
    wait(0.3 + kSlack);
    EXPECT_FALSE(last) << "the eaten pieces go with the refill";
    EXPECT_EQ(spin().rotazione.z, 0.F);
    EXPECT_EQ(match().numeroPezziInGioco, 4);

    // On the still plate a pinch can take a piece of the new set, laid where it lies now.
    plate().setLocalEuler({0, 0, 45});
    pieceNear(kPinch).isOnigiri = false;
    tap(kRedHalf);
    wait(kClosing + kFlight + kSlack);
    EXPECT_EQ(match().punteggioRosso, 2);
    EXPECT_FALSE(match().isCreatingPezzi);
    const float spun = spin().rotazione.z;
    EXPECT_GE(spun, match().velocitaRotazione - 1);
    EXPECT_LE(spun, match().velocitaRotazione + 1);
    EXPECT_EQ(match().velocitaRotazione, kSpin) << "the speeds do not drift";
}

TEST_F(Sushi, APinchWhileTheNewSetIsComingCostsPoints) {
    start(entry());
    holdPlate(45);
    setScores(5, 0);
    match().numeroPezziInGioco = 1;
    pieceNear(kPinch).isOnigiri = false;
    tap(kRedHalf);
    wait(kClosing + kFlight + kSlack);
    ASSERT_TRUE(match().isCreatingPezzi);
    tap(kRedHalf);
    wait(kWholePinch);
    EXPECT_EQ(match().punteggioRosso, 4);
}

struct Computer : Sushi {
    /// Strength 1 at any score, and no blind pinches.
    static void makeSure() {
        match().intervalloDifficoltaHard = {1, 1};
        match().CalcolaDifficolta();
        match().difficoltaCPU = 1;
        match().sogliaErroreCPURicavata = 1e6F;
    }
};

TEST_F(Computer, BluesControlsAreHiddenAndItsBlindPinchesComeAtItsLevelsInterval) {
    start(entry(), Difficolta::Easy);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    EXPECT_EQ(match().sogliaErroreCPURicavata, match().sogliaErroreCPU.valoreEasy);
    EXPECT_FLOAT_EQ(match().difficoltaCPU, 0.25F) << "the middle of Easy with both scores at 0";

    // A finger on blue's half does nothing against the computer.
    holdPlate(45);
    tap(kBlueHalf);
    wait(kClosing + kFlight + kSlack);
    EXPECT_EQ(match().punteggioBlu, 0);

    holdPlate(0);
    match().punteggioBlu = 8;
    match().timerErroreCPU = 0;
    wait(match().sogliaErroreCPURicavata - 0.2);
    EXPECT_EQ(match().punteggioBlu, 8);
    wait(0.2 + kClosing + kSlack);
    EXPECT_EQ(match().punteggioBlu, 6);
}

TEST_F(Computer, ItsCueFiresOnlyNearFullSpeedAndThenCatchesTheComingPiece) {
    start(entry(), Difficolta::Hard);
    makeSure();
    BacchetteSushi& blue = *match().giocatoreBlu;
    for (const float held : {-4.8F, 0.F}) {
        spin().rotazione.z = held;
        blue.PizzicoCPU();
        EXPECT_FALSE(blue.isPizzicando) << held;
    }

    // At full speed the plate's own cue makes every pinch a catch: a whole set goes to blue, and the next
    // comes.
    spin().rotazione.z = kSpin;
    std::array<bool, ControllerSushi::kNumeroPezzi> riceBalls{};
    for (std::size_t i = 0; i < riceBalls.size(); ++i)
        riceBalls.at(i) = match().pezziInCampo.at(i)->get<Sashimi>()->isOnigiri;
    int worth = 0;
    for (const bool riceBall : riceBalls) worth += riceBall ? 3 : 1;
    ASSERT_TRUE(within(8, [] { return match().isCreatingPezzi; }));
    EXPECT_EQ(match().punteggioBlu, worth);
    EXPECT_TRUE(within(2, [] { return !match().isCreatingPezzi; }));
}

TEST_F(Computer, ItsCueFollowsTheScoreWhetherItPinchesOrNot) {
    start(entry(), Difficolta::Hard);
    BacchetteSushi& blue = *match().giocatoreBlu;
    // Blue five behind: the strongest of Hard's 0.75 to 1, where the start's even scores gave 0.875. The
    // scores are set behind the match's back, so only the cue itself can bring the chance to that.
    setScores(7, 2);
    match().difficoltaCPU = 0;
    spin().rotazione.z = -4.8F;
    blue.PizzicoCPU();
    EXPECT_EQ(match().difficoltaCPU, 0.F) << "a cue ignored below full speed decides nothing";

    spin().rotazione.z = kSpin;
    blue.PizzicoCPU();
    EXPECT_FALSE(blue.isPizzicando) << "a chance of 0 never pinches";
    EXPECT_FLOAT_EQ(match().difficoltaCPU, 1.F);
}

}  // namespace
}  // namespace brenvale::sushi
