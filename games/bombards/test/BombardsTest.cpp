/*
 * Runs whole matches and checks them through the scores, the pools and the bombards' own state. A
 * test calls start() first, since red() and blue() read the running match. Most then call quiet(),
 * which leaves an empty field and still barrels, and add just the soldiers, balls or blows they
 * need. Time moves on only through wait() and within(), so the checks between two waits see the
 * same moment.
 */
#include <algorithm>

#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "games/bombards/Bombarda.h"
#include "games/bombards/ControllerBombarda.h"
#include "games/bombards/PallaBombarda.h"
#include "games/bombards/SoldatoMedievale.h"
#include "games/bombards/entry.h"
#include "games/bombards/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::bombards {
namespace {

/// A finger anywhere in red's half.
constexpr Vec3 kRedHalf{1, -3, 0};
/// A step of the barrel's line: its 15 units over 45 points.
constexpr float kSample = 15.F / 45.F;

struct Bombards : GameTest<ControllerBombarda> {
    static Bombarda& red() { return *match().giocatoreRosso; }
    static Bombarda& blue() { return *match().giocatoreBlu; }

    /// Stops the soldiers coming, and holds both barrels at `degrees` from straight ahead.
    static void quiet(float degrees = 0) {
        // A threshold this high is not reached during a test, so the soldiers on the field are the
        // ones a test puts there.
        match().sogliaSpawn = 1e6F;
        for (Bombarda* bombard : {&red(), &blue()}) {
            // The swing stops before the angle is set; a pendulum still playing would turn the
            // barrel away again.
            bombard->pendolo->isPlaying = false;
            bombard->pendolo->node().setLocalEuler({0, 0, degrees});
        }
    }

    /// Puts one of the side's soldiers at the point, walking so slowly that it stays there.
    static SoldatoMedievale& soldierAt(Bombarda& side, Vec3 place) {
        // These are seconds for the walk, not speeds: 100 units in 10,000 s is 0.01 units a
        // second. With the slowest and fastest equal, the pace curve cannot change the value
        // either.
        match().velocitaSoldatiMinima = match().velocitaSoldatiMassima = 1e4F;
        match().velocitaSoldati = 1e4F;
        Node& node = *side.poolSoldati->Istanzia(place, {0, 0, 180});
        SoldatoMedievale& soldier = *node.get<SoldatoMedievale>();
        soldier.Inizializza(place, place + Vec3{0, 100, 0}, side);
        return soldier;
    }

    static int activeSoldiers(const Bombarda& side) {
        return static_cast<int>(std::ranges::count_if(
            side.poolSoldati->oggettiPool, [](const Ref<Node>& node) { return node->isActive(); }));
    }

    // An active node is not enough here: the ball must also be in its launch.
    static int flyingBalls(const Bombarda& side) {
        return static_cast<int>(std::ranges::count_if(side.poolPalle->oggettiPool, [](const Ref<Node>& node) {
            return node->isActive() && node->get<PallaBombarda>()->isLanciando;
        }));
    }
};

TEST_F(Bombards, BothCastlesStartWithTwentyAndTheChargeSetsHowFarAlongTheBarrelTheBallLands) {
    start(entry());
    EXPECT_EQ(match().punteggioRosso, 20);
    EXPECT_EQ(match().punteggioBlu, 20);
    quiet();
    wait(0.1);
    // Straight ahead, the sampled points climb a third of a unit at a time from the muzzle.
    for (Bombarda* side : {&red(), &blue()}) {
        SCOPED_TRACE(IsRosso(side->giocatore) ? "red" : "blue");
        const float muzzle = side->boccaCannone->position().y;
        // Blue fires down the y axis, so its differences change sign and one pair of inequalities
        // serves both sides.
        const float ahead = IsRosso(side->giocatore) ? 1.F : -1.F;
        const float ownEdge = side->BordoProprio();
        // For red, with the muzzle at -6.9 + 1.25 = -5.65 and its edge at -4.2, charge 0 lands on
        // sample 5 (y -3.98), charge 0.5 on sample 17 (0.02) and charge 1 on sample 30 (4.35).
        for (const float charge : {0.F, 0.5F, 1.F}) {
            side->riempimentoCannone = charge;
            const float threshold = lerp(ownEdge, -ownEdge, charge);
            const float landing = side->CalcolaPuntoDiArrivo().y;
            // The first sampled point at or past the threshold, and no later one.
            EXPECT_GE((landing - threshold) * ahead, -1e-4F) << charge;
            EXPECT_LT((landing - threshold) * ahead, kSample) << charge;
            // A whole number of steps from the muzzle shows that the landing point is a sample
            // itself, not a point worked out between two.
            const float steps = (landing - muzzle) * ahead / kSample;
            EXPECT_NEAR(steps, std::round(steps), 1e-3F) << "a sampled point";
        }
    }

    // Turned far aside, no point reaches the far edge, and full charge gives the last one, 44/45 along.
    quiet(80);
    wait(0.1);
    // At 80 degrees the whole line climbs only about 14.67 * cos 80 = 2.5 units, far short of the
    // other edge. The samples count from 0 at the muzzle, so the last of the 45 is number 44.
    red().riempimentoCannone = 1;
    const Vec3 end = red().boccaCannone->position() + red().boccaCannone->up() * (15.F * 44 / 45);
    EXPECT_TRUE(isNear(red().CalcolaPuntoDiArrivo(), end, 1e-3F));
}

TEST_F(Bombards, HoldingStopsTheSwingAndChargesAndAPressDuringAShotStillFiresAtChargeZero) {
    start(entry());
    // Only the spawning is stopped, not the swing as quiet() would do, because the press itself
    // has to stop the barrel.
    match().sogliaSpawn = 1e6F;
    fingerDown(1, kRedHalf);
    EXPECT_TRUE(red().premuto);
    EXPECT_FALSE(red().pendolo->isPlaying);
    const Vec3 aim = red().boccaCannone->up();
    wait(1);
    EXPECT_NEAR(red().riempimentoCannone, red().velocitaRiempimentoCannone, 0.02F) << "the rate times 1 s";
    EXPECT_TRUE(isNear(red().boccaCannone->up(), aim, 1e-4F)) << "the barrel stays put while charging";
    fingerUp(1);
    // No time passes after the release: the ball leaves and the charge returns to zero within the
    // call.
    EXPECT_EQ(flyingBalls(red()), 1);
    EXPECT_TRUE(red().isSparando);
    EXPECT_EQ(red().riempimentoCannone, 0);

    // Pressed again within the 0.35 s of the shot: ignored, so the barrel swings on, and nothing charges.
    wait(0.1);
    fingerDown(1, kRedHalf);
    EXPECT_FALSE(red().premuto);
    // This makes 0.5 s since the first release, past the 0.35 s of the shot, with the second
    // finger still down.
    wait(0.4);
    EXPECT_TRUE(red().pendolo->isPlaying);
    EXPECT_FALSE(red().isSparando);
    EXPECT_EQ(red().riempimentoCannone, 0);
    // Its release fires all the same, at charge 0: the first sampled point past red's own edge.
    const float firstPast = red().CalcolaPuntoDiArrivo().y;
    // The landing point was read just before this, with no wait between, since the barrel is
    // swinging and a later reading would differ.
    fingerUp(1);
    EXPECT_TRUE(red().isSparando);
    EXPECT_LT(firstPast - red().BordoProprio(), kSample);
    // The first ball left 0.5 s ago and must still be in the air, so this count relies on
    // velocitaPalla being longer than that.
    EXPECT_EQ(flyingBalls(red()), 2);
}

TEST_F(Bombards, ABallBlowsUpAtMostTenEnemiesAndNeverItsOwnSideWhichStillFillsItsTenPlaces) {
    start(entry());
    quiet();
    const Vec3 landing{0, 1, 0};
    const auto fire = [&landing] {
        // The ball starts on its landing point, so the blast is tested without barrel or charge;
        // velocitaPalla is still the time it takes to come down.
        PallaBombarda& ball = *red().poolPalle->Istanzia(landing)->get<PallaBombarda>();
        ball.Lancia(landing, landing, red().velocitaPalla, red());
    };

    // Twelve blue soldiers round the point: ten go to dust.
    for (int i = 0; i < 12; ++i) soldierAt(blue(), landing + Vec3{0.05F * static_cast<float>(i), 0, 0});
    // The farthest of the twelve stands 0.55 units away, well inside the 1.2 of the blast, so it
    // is the limit of ten and not the distance that leaves two.
    fire();
    wait(red().velocitaPalla + 0.1);
    EXPECT_EQ(activeSoldiers(blue()), 2);
    // The two survivors go back to the pool, or they would add to the count of three below.
    blue().poolSoldati->DisattivaTutti();

    // Ten of red's own right on the point take all ten places; the blue ones just beyond are spared.
    for (int i = 0; i < 10; ++i) soldierAt(red(), landing);
    // Half a unit is inside the blast too, so these can be spared only because red's soldiers have
    // used up the places.
    for (int i = 0; i < 3; ++i) soldierAt(blue(), landing + Vec3{0.5F, 0, 0});
    wait(0.1);
    fire();
    wait(red().velocitaPalla + 0.1);
    EXPECT_EQ(activeSoldiers(red()), 10);
    EXPECT_EQ(activeSoldiers(blue()), 3);
}

TEST_F(Bombards, EachBlowCostsAPointBreaksEachBattlementOnceAndTheCastleAtZeroLoses) {
    start(entry());
    quiet();
    const std::size_t battlements = red().listaMerletti.size();
    std::vector<Sprite> whole;
    for (const Ref<SpriteRenderer>& battlement : red().listaMerletti) whole.push_back(battlement->sprite());
    // Compares each battlement with its first picture, so the count does not depend on the order
    // in which they break.
    const auto broken = [&] {
        std::size_t count = 0;
        for (std::size_t i = 0; i < battlements; ++i) count += red().listaMerletti[i]->sprite() != whole[i];
        return count;
    };

    for (std::size_t blow = 1; blow <= battlements; ++blow) {
        red().PrendiDanno();
        EXPECT_EQ(broken(), blow);
    }
    std::vector<Sprite> ruined;
    for (const Ref<SpriteRenderer>& battlement : red().listaMerletti) ruined.push_back(battlement->sprite());
    // One blow more than there are battlements: it still costs a point and flashes the castle, but
    // must leave the broken pictures as they are.
    red().PrendiDanno();
    wait(0.03);
    EXPECT_NE(red().sfondoCastello->color(), red().coloreSfondoCastelloIniziale) << "it flashes still";
    for (std::size_t i = 0; i < battlements; ++i) EXPECT_EQ(red().listaMerletti[i]->sprite(), ruined[i]);
    wait(0.3);
    EXPECT_EQ(red().sfondoCastello->color(), red().coloreSfondoCastelloIniziale);

    // With ten battlements, for instance, 20 - 10 - 1 leaves 9 blows to the end.
    const int left = 20 - static_cast<int>(battlements) - 1;
    EXPECT_EQ(match().punteggioRosso, left);
    for (int blow = 0; blow < left; ++blow) red().PrendiDanno();
    EXPECT_TRUE(match().vinto);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_EQ(match().punteggioBlu, 20);
    // A blow after the end must not take the score below zero.
    red().PrendiDanno();
    EXPECT_EQ(match().punteggioRosso, 0);
}

TEST_F(Bombards, SoldiersComeInMirroredPairsAndEachOneThatReachesTheWallStrikesAgainAndAgain) {
    start(entry());
    quiet();
    // With both limits at 1, the crossing takes one second wherever the pace stands.
    match().velocitaSoldatiMinima = match().velocitaSoldatiMassima = 1;
    wait(0.05);
    match().SpawnaSoldati();
    ASSERT_EQ(activeSoldiers(red()), 1);
    ASSERT_EQ(activeSoldiers(blue()), 1);
    const auto first = [](const Bombarda& side) -> SoldatoMedievale& {
        for (const Ref<Node>& node : side.poolSoldati->oggettiPool)
            if (node->isActive()) return *node->get<SoldatoMedievale>();
        throw std::logic_error("no soldier");
    };
    const Vec3 redStart = first(red()).node().position();
    const Vec3 blueStart = first(blue()).node().position();
    EXPECT_NEAR(blueStart.y, kFieldEdge + 2, 1e-4F);
    EXPECT_NEAR(redStart.y, -kFieldEdge - 2, 1e-4F);
    // The pair mirrors through the centre, in x as well as y: a blue soldier at (1.5, 6.2) comes
    // with a red one at (-1.5, -6.2).
    EXPECT_NEAR(redStart.x, -blueStart.x, 1e-4F);
    EXPECT_LE(std::abs(blueStart.x), kFieldHalfWidth);
    EXPECT_NEAR(first(red()).node().localEuler().z, 180, 1e-3F);

    // Across in a second; then the striking clip's every loop is one blow.
    wait(1.1);
    EXPECT_NEAR(first(red()).node().position().y, kFieldEdge, 1e-3F);
    EXPECT_EQ(first(red()).stato, SoldatoMedievale::StatoSoldato::isAttaccando);
    const int blueBefore = match().punteggioBlu;
    // A blow falls 0.9 s into each 1.8 s loop, so at 0.9, 2.7 and 4.5 s after the soldier arrives:
    // three within this wait.
    wait(5);
    EXPECT_LE(match().punteggioBlu, blueBefore - 3);
    EXPECT_EQ(match().punteggioBlu, match().punteggioRosso) << "one soldier strikes each castle";
}

TEST_F(Bombards, PastTheTopOfThePaceCurveTheLevelOneValuesHold) {
    start(entry());
    // A curve value of 2 must count as 1. Carried on past the end, a walk going from 11 s to 8 s
    // would drop to 5 s.
    match().curvaAumentoDifficolta = Curve::constant(2);
    // Makes a spawn due at once, after which the match sets a new threshold, the one checked at
    // the end.
    match().sogliaSpawn = 0;
    wait(0.1);
    const ControllerBombarda& rules = match();
    EXPECT_FLOAT_EQ(rules.velocitaSoldati, rules.velocitaSoldatiMassima);
    EXPECT_FLOAT_EQ(red().pendolo->velocita, rules.intervalloVelocitaPendolo.y);
    EXPECT_FLOAT_EQ(blue().pendolo->velocita, rules.intervalloVelocitaPendolo.y);
    EXPECT_FLOAT_EQ(rules.sogliaSpawn, rules.intervalloTempoSpawn.y);
}

TEST_F(Bombards, TheComputerFiresBluesBombardAtARedSoldierOnItsLineAndHidesBluesControls) {
    start(entry(), Difficolta::Hard);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    EXPECT_TRUE(blue().cpu);
    EXPECT_FALSE(red().cpu);
    quiet();
    wait(1);
    EXPECT_EQ(flyingBalls(blue()), 0) << "no red soldier yet";
    // Five units along blue's stopped barrel, and nearly motionless, so the soldier stays on the
    // line until the computer fires.
    soldierAt(red(), blue().boccaCannone->position() + blue().boccaCannone->up() * 5);
    EXPECT_TRUE(within(4, [] { return flyingBalls(blue()) > 0; }));
    EXPECT_EQ(flyingBalls(red()), 0);
}

TEST_F(Bombards, AtFullStrengthTheComputerLeadsTheSoldierByOneUnitWithNoNoiseAndRestsAThirdOfASecond) {
    start(entry(), Difficolta::Hard);
    quiet();
    match().ImpostaDifficolta(1);
    const Vec3 place = blue().boccaCannone->position() + blue().boccaCannone->up() * 5;
    soldierAt(red(), place);
    ASSERT_TRUE(within(3, [] { return blue().isSparando; }));
    const auto flying = std::ranges::find_if(blue().poolPalle->oggettiPool,
                                             [](const Ref<Node>& node) { return node->isActive(); });
    ASSERT_NE(flying, blue().poolPalle->oggettiPool.end());
    // Keeps hold of this ball's node, so its place can still be read after it has landed.
    const Ref<Node> ball = *flying;

    // It rests 0.3 s after letting go.
    wait(0.25);
    EXPECT_TRUE(blue().isSparandoCPU);
    wait(0.07);
    EXPECT_FALSE(blue().isSparandoCPU);

    // Blue lands at the first sampled point at or below one unit ahead of the soldier (ahead is up).
    wait(blue().velocitaPalla - 0.3);
    const float aim = place.y + 1;
    // The aim lies 5 - 1 = 4 units from the muzzle, exactly 12 samples, so rounding may choose the
    // 12th or the 13th; the small margins accept both.
    EXPECT_LE(ball->position().y, aim + 1e-3F);
    EXPECT_GT(ball->position().y, aim - kSample - 1e-3F);
    EXPECT_EQ(activeSoldiers(red()), 0) << "a unit off is inside the blast";
}

}  // namespace
}  // namespace brenvale::bombards
