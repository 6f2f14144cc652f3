/*
 * Launches the game and checks its rules through touch, the controller, the ball and the display.
 * The tests mostly put the ball at a chosen place, let time run and read what changed. Their
 * limits lean on the measures in layout.h and the tuning in tree.cpp, toys.cpp and flippers.cpp,
 * so a change there can fail a test here.
 */
#include "engine/render/TrailRenderer.h"
#include "games/pinball/BumperPinball.h"
#include "games/pinball/ControllerPinball.h"
#include "games/pinball/entry.h"
#include "games/pinball/layout.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::pinball {
namespace {

struct Pinball : GameTest<ControllerPinball> {
    using Raised = std::array<bool, 4>;

    static Body2D& ball() { return *match().pallina; }

    static Raised raised() {
        const auto& arms = match().bracciPinball;
        return {arms[0]->alzato, arms[1]->alzato, arms[2]->alzato, arms[3]->alzato};
    }

    // Kinematic, the ball ignores gravity and stays put while the rules get 0.1 s to react to it.
    void holdBallAt(Vec2 place) {
        ball().setKinematic().stop().setPosition(place);
        wait(0.1);
    }
};

TEST_F(Pinball, EachQuarterOfTheScreenWorksItsFlipperEvenDuringTheCountdown) {
    launch(entry());
    wait(0.3);
    const std::array<Vec2, 4> quarters{{{-3, -6}, {3, -6}, {-3, 6}, {3, 6}}};
    for (std::size_t index = 0; index < quarters.size(); ++index) {
        const Node& flipper = match().bracciPinball[index]->node();
        // The flipper's +x runs from pivot to tip. At rest the tip dips 27 degrees toward its own
        // end, and sin 27 is 0.45; raised, it gives -0.45. Hence the limits of 0.4.
        const auto tipOutward = [&] {
            return (flipper.rotation() * Vec3::right()).y * sign(quarters[index].y);
        };
        // Tells left from right: a pivot at (2.6, 7.3) gives 51.6 with its own quarter (3, 6), but
        // 36 with the one beside it.
        EXPECT_GT(dot(flipper.position().xy(), quarters[index]), 45);
        fingerDown(1, quarters[index]);
        // The swing of 54 degrees takes about 0.07 s up at 820 degrees a second, and 0.1 s down at
        // 520, so the release gets a longer wait.
        wait(0.1);
        EXPECT_LT(tipOutward(), -0.4F) << index;
        EXPECT_EQ(std::ranges::count(raised(), true), 1);
        fingerUp(1);
        wait(0.15);
        EXPECT_GT(tipOutward(), 0.4F) << index;
    }
    EXPECT_FALSE(match().canTap);
    EXPECT_EQ(ball().position().y, 0);
}

TEST_F(Pinball, TheBallFallsTowardTheNearerEndAndFromTheCentreLineTowardRed) {
    start(entry());
    for (const auto& [y, gravity, shadow] :
         {std::array{0.F, 2.F, 0.F}, {2.5F, -2.F, 0.1F}, {-6.F, 2.F, -0.2F}}) {
        holdBallAt({1.5F, y});
        EXPECT_EQ(ball().gravityScale(), gravity);
        EXPECT_NEAR(match().ombraPallina->localPosition().y, shadow, 1e-5F);
    }
}

TEST_F(Pinball, APointServesFromTheCentreUnlessItWins) {
    start(entry());
    match().punteggioPerVincere = 2;
    const TrailRenderer& trail = *ball().node().get<TrailRenderer>();
    holdBallAt({0, 0.05F - kGoalLine});
    EXPECT_EQ(scoreOnDisplay(), (std::array{0, 0}));
    for (const float end : {-1.F, 1.F}) {
        ball().setPosition({0, end * (kGoalLine + 0.05F)});
        wait(0.04);
        EXPECT_LT(ball().position().length(), 0.1F);
        // Squaring drops the signs: the serve may go either way along each axis, at 1 unit a
        // second.
        EXPECT_EQ(scale(ball().velocity(), ball().velocity()), Vec2::one());
        EXPECT_FALSE(trail.isEmitting());
        wait(0.2);
        EXPECT_TRUE(trail.isEmitting());
    }
    EXPECT_EQ(scoreOnDisplay(), (std::array{1, 1}));

    ball().setKinematic(false).setPosition({0, kGoalLine - 1}).setVelocity({0, 20});
    wait(1);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::ROSSO);
    EXPECT_EQ(scoreOnDisplay(), (std::array{2, 1}));
    // The winning ball is not served again: the drain's floor at 10.54 holds its centre near
    // 10.18.
    EXPECT_NEAR(ball().position().y, kGoalLine, 0.5F);
}

TEST_F(Pinball, TheComputerFlipsBeyondItsLineAndLetsGoOnlyWellShortOfIt) {
    start(entry(), Difficolta::Hard);
    const float line = match().limiteCPU->position().y;
    struct Case {
        float strength;
        Vec2 ball;
        Raised raised;
    };
    // The steps build on one another: arms raised beyond the line stay up 0.2 short of it and drop
    // at 0.3. At x = 0.1 only the arm on that side rises, at 0 both do.
    for (const Case& step :
         {Case{0, {0.1F, line + 0.1F}, {}}, Case{1, {0.1F, line - 0.1F}, {}},
          Case{1, {0.1F, line + 0.1F}, {false, false, false, true}},
          Case{1, {0, line + 0.1F}, {false, false, true, true}},
          Case{1, {0, line - 0.2F}, {false, false, true, true}}, Case{1, {0, line - 0.3F}, {}}}) {
        match().ImpostaDifficolta(step.strength);
        holdBallAt(step.ball);
        EXPECT_EQ(raised(), step.raised) << step.ball.y;
    }
}

TEST_F(Pinball, TheComputerCannotKeepABallCradled) {
    start(entry(), Difficolta::Hard);
    match().CPU = false;
    match().PremiBraccio(ControllerPinball::kBluDestro);
    ball().stop().setPosition({kPivot.x - 0.1F, 6.4F});
    wait(3);
    // The ball must have come to rest, or its moving later would prove nothing.
    ASSERT_LT(ball().speed(), 0.2F);
    const Vec2 cradle = ball().position();

    match().CPU = true;
    wait(1);
    EXPECT_GT(distance(ball().position(), cradle), 1);
}

TEST_F(Pinball, LeftAloneABallDrainsFromAnywhere) {
    start(entry());
    // High enough that the 63 drops below do not end the match.
    match().punteggioPerVincere = 1000;
    for (const float y : {-0.9F, 0.9F, -5.2F}) {
        for (float x = -4.5F; x < 4.55F; x += 0.45F) {
            const int points = match().punteggioRosso + match().punteggioBlu;
            const auto drained = [&] { return match().punteggioRosso + match().punteggioBlu > points; };
            ball().stop().setPosition({x, y});
            for (int second = 0; second < 15 && !drained(); ++second) wait(1);
            EXPECT_TRUE(drained()) << x << ", " << y;
        }
    }
}

TEST_F(Pinball, TheBumperVisitsOnceAndFlingsTheBallThroughItsCentre) {
    start(entry());
    const Node& node = *match().bumper;
    const BumperPinball& bumper = *node.get<BumperPinball>();
    holdBallAt({0, 5});
    wait(match().sogliaTimerBumper - 2.5);
    EXPECT_FALSE(node.isActive());
    wait(1.5);
    ASSERT_TRUE(node.isActive());

    // One unit from the centre, so inside the radius of 1.15. The kick points straight back:
    // offset (0.6, -0.8) gives direction (-0.6, 0.8), at full power.
    ball().setPosition(node.position().xy() + Vec2{0.6F, -0.8F});
    wait(kPhysicsStep);
    EXPECT_TRUE(isNear(ball().velocity() / bumper.potenzaBumper, Vec2{-0.6F, 0.8F}, 0.03F));

    holdBallAt({0, 5});
    wait(bumper.sogliaTimerVita - 1.5);
    EXPECT_TRUE(node.isActive());
    wait(2);
    EXPECT_FALSE(node.isActive());
    // Longer than the wait for the first visit, so a second one would show.
    wait(match().sogliaTimerBumper + 1);
    EXPECT_FALSE(node.isActive());
}

}  // namespace

}  // namespace brenvale::pinball
