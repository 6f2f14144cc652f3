/*
 * Plays short paint matches and checks the steering, the score, the clock, the power-ups and the
 * computer's handicap. The tests open a match through the fixture, often set its public fields
 * straight to the moment of interest, let game time pass with wait and read the outcome back. The
 * expected values hang on the sum of the waits before them, so changing one wait can carry a later
 * check past the effect it looks for.
 */
#include <set>

#include "games/paint/PitturaPowerUp.h"
#include "games/paint/RulloPittura.h"
#include "games/paint/entry.h"
#include "games/paint/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::paint {
namespace {

using Tipo = PitturaPowerUp::TipoPowerUp;

constexpr Vec2 kThumb{0, -6};

struct Paint : GameTest<ControllerPittura> {
    static RulloPittura& red() { return *match().rulloRosso->get<RulloPittura>(); }
    static RulloPittura& blue() { return *match().rulloBlu->get<RulloPittura>(); }
    static float cap(const RulloPittura& roller) { return roller.scriptLimitaVelocita->velocitaMassima; }

    void startWithoutPowerUps(std::optional<Difficolta> computer = kTwoPlayers) {
        start(entry(), computer);
        // New limits do not by themselves replace a wait already drawn, so the next line draws
        // again. At 1000 seconds, no power-up falls due by itself during a test.
        match().limitiSogliaTempoPowerUp = {1000, 1000};
        match().GeneraTempoPowerUp();
    }

    static void place(Tipo kind, Vec3 spot) {
        // The order matters: appearing picks a kind and a spot of its own, which the two lines
        // after it then overwrite.
        match().CompariPowerUp();
        match().powerUp->Crea(kind);
        match().powerUp->node().setPosition(spot);
    }

    /// Takes half a second.
    void give(const RulloPittura& roller, Tipo kind) {
        place(kind, roller.node().position());
        wait(0.5);
    }
};

TEST_F(Paint, TheStickDrivesTheRollerAndItsStripeStaysAndIsScored) {
    startWithoutPowerUps();
    const Vec3 from = red().node().position();
    fingerDown(1, kThumb);
    fingerMove(1, kThumb + Vec2{0, 2});
    wait(1.5);
    EXPECT_GT(red().materialeRullo->number(RulloPittura::kVelocita), 0);
    EXPECT_EQ(blue().materialeRullo->number(RulloPittura::kVelocita), 0);
    fingerUp(1);
    wait(2);
    EXPECT_EQ(red().materialeRullo->number(RulloPittura::kVelocita), 0);

    const Vec3 way = red().node().position() - from;
    EXPECT_GT(way.y, 6);
    EXPECT_NEAR(way.x, 0, 0.5);
    // The stripe is taken as a rectangle 1.74 wide and as long as the way travelled, in percent of
    // the floor. A run of 7 units should thus cover 12.18 square units. The slack is 1.5
    // percentage points.
    EXPECT_NEAR(match().punteggioRosso, 100 * way.y * 1.74F / (kFloor.x * kFloor.y), 1.5);
    EXPECT_EQ(match().punteggioBlu, 0);
}

// The score is counted on the canvas's pixels, so a canvas sized by the screen would make a seed's match
// differ between phones.
TEST_F(Paint, TheCanvasIsCountedAtItsOwnSizeOnASmallScreen) {
    start(entry(), kTwoPlayers, {.width = 270, .height = 480});
    const CameraDrawTexture& canvas = *match().scriptCheDisegna;
    EXPECT_GT(canvas.height, 480);
    EXPECT_NEAR(static_cast<float>(canvas.width) / static_cast<float>(canvas.height), kFloor.x / kFloor.y,
                0.01);
}

TEST_F(Paint, TheLargerShareWinsAndATieGoesToRed) {
    // A floor all in blue gives blue 100. A white one belongs to nobody, so both sides stand at 0
    // and the tie rule decides.
    const std::pair<Color, Giocatore> cases[] = {{Color::hex(0x2F74C0), Giocatore::BLU},
                                                 {Color::white(), Giocatore::ROSSO}};
    for (const auto& [floor, winner] : cases) {
        startWithoutPowerUps();
        match().scriptCheDisegna->renderTextureOutput()->clear(floor);
        match().timerMatch = 1;
        wait(1.1);
        EXPECT_EQ(match().punteggioBlu, IsBlu(winner) ? 100 : 0);
        EXPECT_EQ(winnerOnDisplay(), winner);
        EXPECT_FALSE(match().canTap);
        EXPECT_EQ(match().scrittaSecondi->text(), "0");
    }
}

TEST_F(Paint, TheLastSecondsShowInTheMiddleAndBringNoPowerUp) {
    startWithoutPowerUps();
    match().timerMatch = 11;
    // This leaves 9.8 seconds, shown as 10 with the label still away from the middle. One second
    // later 8.8 are left and the label sits at the origin.
    wait(1.2);
    EXPECT_EQ(match().scrittaSecondi->text(), "10");
    EXPECT_NE(match().scrittaSecondi->node().position(), Vec3::zero());
    wait(1);
    EXPECT_EQ(match().scrittaSecondi->node().position(), Vec3::zero());

    match().timerMatch = 2;
    // A threshold of 0 makes a power-up due at once, so only the time left can hold it back: it
    // does at 2 seconds and no longer does at 3.
    match().sogliaTempoPowerUp = 0;
    wait(0.2);
    EXPECT_FALSE(match().powerUpInCampo);
    match().timerMatch = 3;
    wait(0.2);
    EXPECT_TRUE(match().powerUpInCampo);
}

TEST_F(Paint, PowerUpsOfEveryKindAppearClearOfBothRollers) {
    startWithoutPowerUps();
    std::set<Tipo> kinds;
    // Were the three kinds equally likely, 40 draws would miss one of them only about three times
    // in ten million.
    for (int i = 0; i < 40; ++i) {
        match().CompariPowerUp();
        const Vec3 spot = match().powerUp->node().position();
        EXPECT_TRUE(match().boxPowerUp.IsPositionInside(spot));
        EXPECT_GT(distance(spot, red().node().position()), 3);
        EXPECT_GT(distance(spot, blue().node().position()), 3);
        kinds.insert(match().powerUp->tipoPowerUp);
    }
    EXPECT_EQ(kinds.size(), 3U);
}

TEST_F(Paint, ASecondPowerUpOfAKindRestartsItsTimeWithoutStacking) {
    startWithoutPowerUps();
    const float usualCap = cap(red());
    const float usualDrag = red().myRigid->drag();
    // A round lasts 4.5 seconds, so the second speed boost is taken while the first still runs. If
    // the first one's end were not called off, it would cut the second short before the next
    // check; if times added up, the boost would outlast the 1.7 seconds after the loop.
    for (int round = 0; round < 2; ++round) {
        give(red(), Tipo::Velocita);
        give(red(), Tipo::Ingrandimento);
        wait(3.5);
        EXPECT_EQ(cap(red()), red().velocitaMassimaDurantePowerUp);
        EXPECT_FLOAT_EQ(red().node().localScale().y, red().scalaIngrandimento);
    }
    wait(1.7);
    EXPECT_EQ(cap(red()), usualCap);
    EXPECT_EQ(red().myRigid->drag(), usualDrag);
    EXPECT_EQ(red().velocitaMovimentoAttuale, red().velocitaMovimento);
    EXPECT_FLOAT_EQ(red().node().localScale().y, 1);
}

TEST_F(Paint, ABombPaintsForWhoeverTakesIt) {
    startWithoutPowerUps();
    give(blue(), Tipo::Bomba);
    wait(1);
    EXPECT_GT(match().punteggioBlu, 12);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_FALSE(match().powerUpInCampo);
    EXPECT_FALSE(match().powerUp->node().isActive());
}

TEST_F(Paint, TheComputerIsSlowedByItsStrengthSaveOnABoostWhichItFetches) {
    startWithoutPowerUps(Difficolta::Easy);
    EXPECT_LT(match().difficolta, 1);
    EXPECT_FLOAT_EQ(cap(blue()), cap(red()) * match().difficolta);

    place(Tipo::Velocita, {-2, 2});
    // Long enough for the computer to reach the spot, short enough for the boost to be still
    // running. The cap is then the full boosted value, without the difficulty factor.
    wait(4.5);
    EXPECT_EQ(cap(blue()), blue().velocitaMassimaDurantePowerUp);
}

}  // namespace
}  // namespace brenvale::paint
