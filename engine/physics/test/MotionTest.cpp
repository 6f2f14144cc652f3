/*
 * These tests step a small world by whole frames and compare velocities and positions with figures
 * worked out by hand. They are typed, so the same body of test runs for each dimension in
 * Dimensions, and TypeParam supplies what differs, such as spin, gravity and raycasts. A frame is
 * one sixtieth of a second. Balls from makeBall have mass 1 and radius 0.5, and they float until a
 * test gives them a gravity scale.
 */
#include "engine/physics/test/BothDimensions.h"

namespace brenvale {
namespace {

// The base class depends on the type parameter, so tests must reach its members through this->.
template <class In>
class MotionTest : public WorldTest {};
TYPED_TEST_SUITE(MotionTest, Dimensions);

// Two pushes of 60 add up to 120 on a mass of 4. Force gives 120 / 4 / 60 = 0.5 and Acceleration
// 120 / 60 = 2, both only after a step; Impulse gives 120 / 4 = 30 and VelocityChange 120 at once.
TYPED_TEST(MotionTest, EachForceModeActsOnceWithItsOwnFigure) {
    const struct {
        ForceMode mode;
        float atOnce;
        float afterStep;
    } cases[] = {{ForceMode::Force, 0, 0.5f},
                 {ForceMode::Acceleration, 0, 2},
                 {ForceMode::Impulse, 30, 30},
                 {ForceMode::VelocityChange, 120, 120}};
    for (const auto& [mode, atOnce, afterStep] : cases) {
        const auto ball = makeBall<TypeParam>({});
        ball.body->setMass(4);
        ball.collider->setRadius(3);
        ball.body->addForce({60, 0}, mode);
        ball.body->addForce({60, 0}, mode);
        EXPECT_NEAR(ball.body->velocity().x, atOnce, 1e-4);
        this->runFrames(3);
        EXPECT_NEAR(ball.body->velocity().x, afterStep, 1e-4);
        // The speed is full from the first step and then holds, so a push that acted again in a
        // later frame would show here.
        EXPECT_NEAR(ball.node.position().x, afterStep * 3 / 60, 1e-4);
        // The next case starts at the same spot, so this ball has to be out of its way.
        ball.node.setActive(false);
    }
}

TYPED_TEST(MotionTest, DragAndGravityKeepTheirFiguresThroughSubsteps) {
    const auto ball = makeBall<TypeParam>({});
    ball.body->setDrag(6).setGravityScale(-2).setVelocity({150, 0});
    this->runFrames();
    // A scale of -2 turns gravity upwards and adds 2 * 9.81 / 60 = 0.327 in the frame. Drag then
    // shrinks that gain along with the 150.
    EXPECT_TRUE(isNear(ball.body->velocity(), Vec3{150, 2 * 9.81f / 60} * TypeParam::keptByDrag(6)));
}

// The push acts 0.5 from the centre. A disc has inertia m r² / 2 = 0.125 and a ball 2 m r² / 5 =
// 0.1, which gives 4 or 5 radians per second.
TYPED_TEST(MotionTest, AnOffCentrePushTurnsTheBodyUnlessLocked) {
    const auto ball = makeBall<TypeParam>({3, 0});
    ball.body->addForceAt({0, 1}, {3.5f, 0}, ForceMode::Impulse);
    const float inertia = std::is_same_v<TypeParam, In2D> ? 0.125f : 0.1f;
    EXPECT_NEAR(TypeParam::spinOf(*ball.body), 0.5f / inertia * kRadToDeg, 1);
    this->runFrames(6);
    const float turned = ball.node.euler().z;
    // Six frames are 0.1 s, so the turn is a tenth of the spin: 0.4 radians for the disc, 0.5 for
    // the ball.
    EXPECT_NEAR(turned, 0.05f / inertia * kRadToDeg, 0.5f);

    ball.body->lockRotation();
    this->runFrames(6);
    EXPECT_EQ(ball.node.euler().z, turned);
}

TYPED_TEST(MotionTest, ASleepingBodyIsWokenByWhateverShouldMoveIt) {
    using Sleeper = const Ball<TypeParam>&;
    // Some entries act on the ball itself, others on gravity or on what it rests on, which
    // lastBegin.collider gives. Lifting the floor by 0.4 must carry the ball up by more than the
    // 0.3 checked below.
    const std::function<void(Sleeper)> disturbances[] = {
        [](Sleeper ball) { ball.body->addForce({300, 0}); },
        [](Sleeper ball) { ball.body->setVelocity({2, 0}); },
        [](Sleeper ball) { ball.body->setGravityScale(-1); },
        [](Sleeper /*ball*/) { TypeParam::setGravity({0, 5}); },
        [](Sleeper ball) { ball.log->lastBegin.collider->setEnabled(false); },
        [](Sleeper ball) { ball.log->lastBegin.collider->node().moveBy({0, -3}); },
        [](Sleeper ball) { ball.log->lastBegin.collider->node().moveBy({0, 0.4f}); },
        [](Sleeper ball) { ball.collider->ignoreLayers(kDefaultLayer); },
    };
    for (const auto& disturb : disturbances) {
        // A disabled or shifted floor must not reach the next case.
        this->restartWorld();
        const auto ball = makeRestingBall<TypeParam>();
        // An exact 0 shows that the ball is asleep; without that the case would prove nothing
        // about waking.
        ASSERT_EQ(ball.body->speed(), 0);
        disturb(ball);
        this->runSeconds(0.5);
        // The pointer difference prints the index of the disturbance that failed.
        EXPECT_GT(distance(ball.node.position(), {0, 0.5f}), 0.3f) << &disturb - disturbances;
    }
}

// Speed 6 covers 0.1 in a frame. After the teleport the ball gains only that 0.1, and the five
// hidden frames, worth 0.5 upwards, must add nothing.
TYPED_TEST(MotionTest, ATeleportKeepsTheVelocityAndAHiddenBodyWaits) {
    const auto ball = makeBall<TypeParam>({});
    ball.body->setVelocity({6, 0});
    this->runFrames();
    ball.node.setPosition({0, 5});
    this->runFrames();
    EXPECT_TRUE(isNear(ball.node.position(), {0.1f, 5}));

    ball.node.setActive(false);
    ball.body->setVelocity({0, 6});
    this->runFrames(5);
    ball.node.setActive(true);
    this->runFrames();
    EXPECT_TRUE(isNear(ball.node.position(), {0.1f, 5.1f}));
}

// Ten saved pushes would give x a speed of 10. Only the last push, made in the frame that shows
// the ball again, may count: 60 / 60 = 1.
TYPED_TEST(MotionTest, AHiddenBodySavesUpNoForceAndNoMove) {
    const auto ball = makeBall<TypeParam>({});
    this->runFrames(1);
    ball.body->movePosition({5, 0});
    ball.node.setActive(false);
    for (int frame = 0; frame < 10; ++frame) {
        ball.body->addForce({60, 0});
        this->runFrames(1);
    }
    ball.body->addForce({0, 60});
    ball.node.setActive(true);
    this->runFrames(1);
    EXPECT_TRUE(isNear(ball.body->velocity(), {0, 1}));
}

TYPED_TEST(MotionTest, APositionMoveStrikesAndThenRests) {
    const auto paddle = makeBall<TypeParam>({});
    const auto puck = makeBall<TypeParam>({1.5f, 0});
    paddle.body->setKinematic().movePosition({3, 0});
    this->runFrames(2);
    EXPECT_TRUE(isNear(paddle.node.position(), {3, 0}));
    EXPECT_EQ(paddle.body->speed(), 0);
    // The paddle covers 3 units in one step, which is a speed of 180, and the puck in its path
    // takes that over.
    EXPECT_NEAR(puck.body->velocity().x, 180, 1);

    paddle.body->movePosition({4, 0});
    paddle.node.setPosition({-5, 0});
    this->runFrames();
    EXPECT_TRUE(isNear(paddle.node.position(), {-5, 0})) << "a teleport cancels the move";
}

// The box has no body of its own. Its 60 moves of 0.1 bring its right face from 0.5 to 6.5, so the
// ball's centre should end near 7; 6.8 leaves some slack.
TYPED_TEST(MotionTest, ASolidMovedByItsTransformPushes) {
    const auto ball = makeBall<TypeParam>({1.5f, 0});
    const auto plough = makeBox<TypeParam>({}, {1, 4});
    this->runSeconds(3);
    for (int i = 0; i < 60; ++i) {
        plough->node().moveBy({0.1f, 0});
        this->runFrames();
    }
    EXPECT_GT(ball.node.position().x, 6.8f);
}

TYPED_TEST(MotionTest, ABodyBelowAnotherMovesByItself) {
    const auto inner = makeBall<TypeParam>({0, 3});
    const auto outer = makeBall<TypeParam>({});
    inner.node.setParent(outer.node);
    inner.body->setVelocity({0, 1});
    outer.body->setVelocity({2, 0});
    this->runFrames(60);
    // Carried along by its parent, the inner ball would be at x = 2.
    EXPECT_TRUE(isNear(inner.node.position(), {0, 4}, 1e-3f));
}

// At speed 200 the ball covers 3.3 units a frame, far more than the wall's 0.05. Even at speed 10
// it needs only about 0.49 s of the 0.67 s to reach the wall.
TYPED_TEST(MotionTest, ASmallFastBallDoesNotPassAThinWall) {
    makeBox<TypeParam>({5, 0}, {0.05f, 10});
    for (const float speed : {10.0f, 37.0f, 100.0f, 200.0f}) {
        const auto ball = makeBall<TypeParam>({});
        ball.collider->setRadius(0.1f).setMaterial({.bounce = 1});
        ball.body->setVelocity({speed, 0});
        this->runFrames(40);
        EXPECT_NEAR(ball.body->velocity().x, -speed, speed * 0.01f);
        EXPECT_EQ(ball.log->count('B'), 1);
        ball.node.setActive(false);
    }
}

TYPED_TEST(MotionTest, ABouncyBallBouncesTrulyAndComesToRest) {
    makeBox<TypeParam>({0, -0.5f}, {20, 1});
    const auto ball = makeBall<TypeParam>({0, 4.5f});
    // The first loop below runs until the ball has turned upwards, the second until it stops
    // rising, which is the top of the first bounce.
    ball.body->setGravityScale(1).setMaterial({.bounce = 0.8f});
    while (ball.body->velocity().y <= 0) this->runFrames();
    while (ball.body->velocity().y > 0) this->runFrames();
    // The ball drops 4 units to the floor, whose top is at 0. Bounce scales the speed by 0.8 and
    // so the height by 0.8 squared: 4 * 0.64 = 2.56.
    EXPECT_NEAR(ball.node.position().y - 0.5f, 4 * 0.8f * 0.8f, 0.25f);
    this->runSeconds(15);
    EXPECT_EQ(ball.body->speed(), 0);
}

// Builds, runs and destroys the same pile three times in one world and compares the floats
// exactly, so state left over from an earlier match would show up.
TYPED_TEST(MotionTest, ASecondMatchRunsExactlyLikeTheFirst) {
    const auto play = [this] {
        Node& match = makeNode("Match");
        TypeParam::addBox(match.child("Floor"), {40, 1});
        for (int i = 0; i < 12; ++i) {
            const auto offset = static_cast<float>(i);
            const Ball<TypeParam> ball{
                match.child("Ball").at({std::sin(offset), 1 + offset, 0.2f * std::cos(offset)})};
            ball.body->setMass(1 + offset);
        }
        this->runSeconds(3);
        std::vector<float> result;
        for (const Ref<Node>& node : match.children())
            result.insert(result.end(), {node->position().x, node->rotation().z});
        match.destroy();
        // Steps once after the destruction, before the next match is built.
        this->runFrames();
        return result;
    };
    // This box lies outside the matches and stays in the world through all three.
    makeBox<TypeParam>({0, -20}, {5, 1});
    this->runFrames();
    const std::vector<float> first = play();
    EXPECT_EQ(play(), first);
    EXPECT_EQ(play(), first);
}

TYPED_TEST(MotionTest, NonsenseIsRefusedWithAWarning) {
    const auto ball = makeBall<TypeParam>({});
    const float nan = std::nanf("");
    ball.body->setVelocity({nan, 0}).setMass(0).setDrag(-1).setGravityScale(nan);
    ball.body->addForce({kInfinity, 0});
    ball.body->movePosition({nan, 0});
    ball.collider->setRadius(nan);
    makeBox<TypeParam>({}, {0, 0});
    TypeParam::setGravity({nan, 0});
    EXPECT_FALSE(TypeParam::raycast({nan, 0}, {1, 0}));
    this->runFrames(2);
    // Four refusals come from the chain of setters, and one each from the force, the move, the
    // radius, the box, the gravity and the raycast.
    EXPECT_EQ(this->takeWarnings("refused"), 10);
    EXPECT_TRUE(isNear(ball.node.position(), {}));
}

}  // namespace
}  // namespace brenvale
