/*
 * Plays real matches step by step and checks the rules of stars, ships, asteroids and the black
 * hole. A case starts a match, usually with the hole held shut and the ships parked far off, then
 * moves the ships or changes the controller's public settings and lets time run. Results are read
 * from the display, the colliders and the physics bodies. Waits are worked out from the match's
 * own timings where possible, with a small margin for whole frames.
 */
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/spaceships/Astronave.h"
#include "games/spaceships/ControllerAstronavi.h"
#include "games/spaceships/entry.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/Match.h"

namespace brenvale::spaceships {
namespace {

::testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4F) {
    return brenvale::isNear(Vec3(actual), Vec3(expected), tolerance);
}

::testing::AssertionResult isNear(Color actual, Color expected, float tolerance) {
    // The three colour channels go through the vector comparison; alpha has no place there and is
    // checked apart.
    return brenvale::isNear({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b},
                            tolerance) &&
                   std::abs(actual.a - expected.a) <= tolerance
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "alpha " << actual.a << " against " << expected.a;
}

struct Spaceships : GameTest<ControllerAstronavi> {
    static Astronave& red() { return *match().astronaveRosso; }
    static Astronave& blue() { return *match().astronaveBlu; }
    // This is the flag that PrendiStella tests; an active star may still be growing or already
    // flying away.
    static bool starTakeable() { return match().stellaCollider->isEnabled(); }
    static void park(Astronave& ship, Vec2 place) {
        ship.body->setPosition(place);
        // Without this the ship would keep its old drift and leave the place it was given.
        ship.body->setVelocity({});
    }
    /// Both ships out of the star's way, and the black hole never opening.
    void startQuietly(std::optional<Difficolta> computer = kTwoPlayers, const RunSettings& settings = {}) {
        start(entry(), computer, settings);
        // The hole starts closed and its timer can never pass infinity, so it stays closed until a
        // test sets another limit.
        match().sogliaBucoNero = kInfinity;
        // Both places are over 13 units from the star's area, far more than the 2 that make a
        // point crowded, so the first draw is always kept.
        park(red(), {-9, -17});
        park(blue(), {9, 17});
    }
    void waitForStar() {
        // The longest wait, the growing and half a second to spare: 5 + 0.6 + 0.5 = 6.1 seconds by
        // default.
        run().waitFor(
            "a star", [] { return starTakeable(); }, match().attesaStella.y + match().velocitaEntrata + 0.5);
    }
};

// At more frames a second than physics steps, some frames move nothing, and a ship left on the far edge
// itself would be sent back in the next one.
TEST_F(Spaceships, AShipThatLeavesComesBackJustInsideTheOppositeEdgeAndStaysThere) {
    startQuietly(kTwoPlayers, {.fps = 144});
    const Vec2 top = match().limiteAltoDx->position().xy();
    const Vec2 bottom = match().limiteBassoSx->position().xy();
    struct Case {
        const char* edge;
        Vec2 place;
        Vec2 velocity;
        Vec2 comesBackAt;
    };
    const Case cases[] = {
        {"top", {3, top.y + 0.01F}, {0, 5}, {3, bottom.y}},
        {"bottom", {-2, bottom.y - 0.01F}, {0, -5}, {-2, top.y}},
        {"right", {top.x + 0.01F, 4}, {5, 0}, {bottom.x, 4}},
        {"left", {bottom.x - 0.01F, -6}, {-5, 0}, {top.x, -6}},
    };
    for (const Case& c : cases) {
        red().body->setPosition(c.place);
        red().body->setVelocity(c.velocity);
        run().step();
        const Vec2 back = red().node().position().xy();
        EXPECT_NEAR(back.x, c.comesBackAt.x, 0.2F) << c.edge;
        EXPECT_NEAR(back.y, c.comesBackAt.y, 0.2F) << c.edge;
        EXPECT_TRUE(red().trailAurea->pointCount() <= 1) << c.edge << ": the trail streaks across space";
        for (int frame = 0; frame < 3; ++frame) run().step();
        // Three frames at 5 units a second and 144 frames a second cover about 0.1, while a ship
        // sent back would be a whole screen away.
        EXPECT_LT(distance(red().node().position().xy(), back), 0.3F) << c.edge << ": sent straight back";
    }
}

TEST_F(Spaceships, TheFirstStarComesTwoToFiveSecondsAfterPlayOpensAndIsTakeableOnlyOnceOut) {
    startQuietly();
    EXPECT_FALSE(match().stella->isActive());
    // This stops just short of the shortest wait, 2 seconds; the next line ends at 5.1, just past
    // the longest.
    EXPECT_FALSE(within(1.9, [] { return match().stella->isActive(); }));
    ASSERT_TRUE(within(3.2, [] { return match().stella->isActive(); }));
    EXPECT_FALSE(starTakeable());
    // The two waits look at 0.48 and 0.66 seconds, either side of the 0.6 that the star takes to
    // appear.
    wait(match().velocitaEntrata * 0.8);
    EXPECT_FALSE(starTakeable());
    wait(match().velocitaEntrata * 0.3);
    EXPECT_TRUE(starTakeable());
    const Vec3 box1 = match().limiteBox1->position();
    const Vec3 box2 = match().limiteBox2->position();
    const Vec3 place = match().stella->position();
    // The corners are opposite but in no set order, and the first is in fact the upper right,
    // hence the min and max.
    EXPECT_TRUE(std::min(box1.x, box2.x) <= place.x && place.x <= std::max(box1.x, box2.x));
    EXPECT_TRUE(std::min(box1.y, box2.y) <= place.y && place.y <= std::max(box1.y, box2.y));
}

TEST_F(Spaceships, AStarIsTakenOnceAndOnlyWhenOut) {
    startQuietly();
    const Vec3 stick = match().limiteBox2->position();
    match().PrendiStella(stick, Giocatore::ROSSO);
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 0})) << "no star is out yet";
    waitForStar();
    match().PrendiStella(stick, Giocatore::ROSSO);
    // No step runs between the two calls, so the second must be turned away by the collider that
    // the first disabled.
    match().PrendiStella(stick, Giocatore::BLU);
    wait(0.1);
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 0}));
}

TEST_F(Spaceships, TwoShipsOnTheStarInOneStepScoreOnceAndTheNextStarIsNotTakeableWhileItAppears) {
    startQuietly();
    waitForStar();
    const Vec2 star = match().stella->position().xy();
    // Side by side, each just clear of the other.
    park(red(), star + Vec2{-1.06F, 0});
    park(blue(), star + Vec2{1.06F, 0});
    wait(0.1);
    // Either ship may be the one served first, so only the sum is checked.
    EXPECT_EQ(scoreOnDisplay()[0] + scoreOnDisplay()[1], 1);
    wait(match().velocitaUscita + 0.1);
    // The star has shrunk away by now, and the next cannot come sooner than 2 seconds after the
    // capture.
    EXPECT_FALSE(match().stella->isActive());

    // The next comes out where both ships wait; it cannot be taken until it has appeared.
    match().limiteBox1->setPosition(Vec3(star));
    // With both corners on one point, both draws give that point, however crowded it is.
    match().limiteBox2->setPosition(Vec3(star));
    run().waitFor("the next star", [] { return match().stella->isActive(); }, match().attesaStella.y + 0.2);
    EXPECT_LT(distance(match().stella->position().xy(), star), 0.01F)
        << "a crowded point is taken on the second draw";
    wait(match().velocitaEntrata * 0.9);
    EXPECT_EQ(scoreOnDisplay()[0] + scoreOnDisplay()[1], 1);
    // The ships have not been moved again, so this also shows that a collider enabled beneath a
    // ship still counts as a touch.
    wait(match().velocitaEntrata * 0.2);
    EXPECT_EQ(scoreOnDisplay()[0] + scoreOnDisplay()[1], 2);
}

TEST_F(Spaceships, TheComputerFliesAtTheStarAtItsStrengthAndOtherwiseAtRedAtHalfThrust) {
    startQuietly(Difficolta::Hard);
    EXPECT_FALSE(match().controlliGiocatoreCPU->isActive());
    EXPECT_FLOAT_EQ(blue().difficolta, 0.875F);
    park(blue(), {0, 10});
    park(red(), {6, 2});
    run().step();
    EXPECT_TRUE(blue().motoreAcceso);
    const auto towards = [](const Node& target) {
        return (target.position() - blue().node().position()).xy().normalized();
    };
    // Comparing the whole vector checks aim and strength together: from (0, 10) to (6, 2) the unit
    // vector is (0.6, -0.8), so half thrust is (0.3, -0.4).
    EXPECT_TRUE(isNear(blue().direzione, towards(red().node()) * 0.5F, 0.01F));

    waitForStar();
    park(blue(), match().stella->position().xy() + Vec2{0, 6});
    park(red(), {-9, -17});
    run().step();
    // The star lies straight below blue, so the expected push is (0, -0.875).
    EXPECT_TRUE(isNear(blue().direzione, towards(*match().stella) * 0.875F, 0.01F));
}

TEST_F(Spaceships, TheHumIsFullAtSpeedTwentyAndTheAuraLightsFromOneToTen) {
    startQuietly();
    fingerDown(1, {0, -12, 0});
    fingerMove(1, {2, -12, 0});
    const Color rest = red().coloreSfondo;
    const Color lit = red().coloreAurea;
    struct Case {
        float speed;
        float volume;
        Color aura;
    };
    // Volume is speed over 20. The aura goes from rest at 1 to lit at 10, so 5.5 is halfway: (5.5
    // - 1) / 9 = 0.5. Below 1 it stays at rest.
    const Case cases[] = {{0.5F, 0.025F, rest},
                          {1, 0.05F, rest},
                          {5.5F, 0.275F, lerp(rest, lit, 0.5F)},
                          {10, 0.5F, lit},
                          {20, 1, lit}};
    for (const Case& c : cases) {
        park(red(), {0, 0});
        red().body->setVelocity({0, c.speed});
        // Speed is set by hand and the frame called directly, since a physics step would let drag
        // lower it before the reading.
        red().velocita = c.speed;
        red().onFrame();
        EXPECT_NEAR(red().rumoreMotore->volume(), c.volume, 0.01F) << c.speed;
        EXPECT_TRUE(isNear(red().spriteAurea->color(), c.aura, 0.01F)) << c.speed;
    }
}

TEST_F(Spaceships, TheBlackHoleOpensAndClosesOnItsClockAndPullsOnlyWhileItShows) {
    start(entry());
    ControllerAstronavi& rules = match();
    EXPECT_FALSE(rules.bucoNero->isActive());
    ASSERT_TRUE(within(rules.sogliaBucoNero + 0.1, [&rules] { return rules.bucoNero->isActive(); }));
    EXPECT_FALSE(rules.bucoNeroCollider->isEnabled());
    EXPECT_TRUE(brenvale::isNear(rules.bucoNero->position(), rules.limiteBox1->position()));
    wait(rules.velocitaEntrata + 0.05);
    EXPECT_TRUE(rules.bucoNeroCollider->isEnabled());

    // Red drifts in from beside it, blue lies far off.
    park(red(), rules.bucoNero->position().xy() + Vec2{3, 0});
    // About 20 units from the hole, well beyond its reach of 5.5.
    park(blue(), {9, -17});
    // Red starts at 3, inside the reach but outside the 0.9 + 1.3 = 2.2 at which it would touch
    // the core, so its speed comes from the pull and not from a bounce.
    wait(0.5);
    EXPECT_LT(red().body->velocity().x, -1);
    EXPECT_TRUE(isNear(blue().body->velocity(), {}));

    ASSERT_TRUE(within(rules.tempoRimaneBucoNero, [&rules] { return !rules.bucoNeroCollider->isEnabled(); }));
    // The collider goes off as the closing starts, but the node stays for the 1.2 seconds that the
    // hum takes to fade.
    EXPECT_TRUE(rules.bucoNero->isActive());
    wait(2 * rules.velocitaUscita + 0.1);
    EXPECT_FALSE(rules.bucoNero->isActive());
}

TEST_F(Spaceships, AtTheWinningScoreNoStarFollowsTheComputerStopsAndTheHoleGoesOn) {
    startQuietly(Difficolta::Medium);
    match().punteggioPerVincere = 1;
    // Undoes the endless wait from startQuietly, so that the hole's clock can turn during the
    // test.
    match().sogliaBucoNero = 1;
    waitForStar();
    park(blue(), match().stella->position().xy());
    wait(0.2);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::BLU);
    EXPECT_FALSE(blue().motoreAcceso);
    // The controller puts only the star's delayed call on its own node; its other tweens run on
    // the star, the hole and the sound.
    EXPECT_FALSE(VelmoTween::IsTweening(match().node())) << "a star is due";
    const float clock = match().timerBucoNero;
    wait(0.3);
    // Different rather than greater, because the clock goes back to zero whenever the hole opens
    // or closes.
    EXPECT_NE(match().timerBucoNero, clock);
}

TEST_F(Spaceships, AnAsteroidKnocksAShipAwayFromIt) {
    startQuietly();
    // A standing rock leaves red's own speed as the only approach, so the bounce can be worked
    // out.
    match().movimentoAsteroide->isPlaying = false;
    const Node& rock = *match().movimentoAsteroide->node().children().front();
    const Vec2 centre = rock.position().xy();
    // The radii add up to 1.8 + 1.3 = 3.1, so at 2.8 the two touch from the start.
    park(red(), centre + Vec2{-2.8F, 0});
    red().body->setVelocity({2, 0});
    wait(0.4);
    // A bounce of 0.6 returns 1.2 of the speed of 2. A knock of 8 still leaves about 4.6 after 0.4
    // seconds of drag, so 3 tells them apart.
    EXPECT_LT(red().body->velocity().x, -3) << "a bounce alone gives little over 1";
}

}  // namespace
}  // namespace brenvale::spaceships
