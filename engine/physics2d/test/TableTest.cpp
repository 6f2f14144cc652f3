/*
 * Plays small scenes from table games, such as pool, air hockey and pinball, to check bounces,
 * walls, edges, hinges and springs at the speeds where a solver tends to fail. The helpers build
 * the table, the balls and the flipper; each test then runs the world for a set time and compares
 * with values that follow from the set-up. Tests that loop over variants call restartWorld first,
 * so that nothing carries over from the last one.
 */
#include "engine/physics/test/BothDimensions.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/SpringJoint2D.h"

namespace brenvale {
namespace {

using TableTest = WorldTest;

constexpr PhysicsMaterial kIvory{.friction = 0, .bounce = 0.95f};

/// A rim of no thickness at x = ±5 and y = ±9.
void makeRim() {
    makeNode("Rim").add<EdgeCollider2D>(std::vector<Vec2>{{-5, -9}, {5, -9}, {5, 9}, {-5, 9}},
                                        EdgeCollider2D::Ends::Loop);
}

// The inner faces lie at x = ±5 and y = ±9, like those of makeRim, so the same limits hold for
// both. The walls are long enough to overlap at the corners.
void makeThinWalls() {
    for (const float side : {-1.0f, 1.0f}) {
        makeBox<In2D>({side * 5.05f, 0}, {0.1f, 18.2f});
        makeBox<In2D>({0, side * 9.05f}, {10.2f, 0.1f});
    }
}

Ball<In2D> makePoolBall(Vec2 position) {
    const auto ball = makeBall<In2D>(position);
    ball.body->setMaterial(kIvory);
    return ball;
}

/// Points along x from its pin at the origin, and swings up by 50 degrees.
Ref<HingeJoint2D> makeFlipper() {
    Node& flipper = makeNode("Flipper");
    flipper.add<Body2D>()->setGravityScale(0);
    // Spans x from -0.15 to 2.85, which puts the centre of the rounded end on the pin.
    flipper.add<CapsuleCollider2D>(Vec2{3, 0.3f})->setOffset({1.35f, 0});
    // The negative motor speed holds the flipper down against its lower limit until a test
    // reverses it.
    return flipper.add<HingeJoint2D>()->setLimits(0, 50).setMotor(-600, 20000);
}

TEST_F(TableTest, CreepingBallsStillBounce) {
    makeRim();
    const auto cue = makePoolBall({3.2f, 0});
    const auto object = makePoolBall({4.3f, 0});
    cue.body->setVelocity({0.1f, 0});
    runSeconds(2);
    // With equal masses the struck ball gets (1 + 0.95) / 2 of the speed of 0.1. Box2D by default
    // drops the bounce of contacts this slow.
    EXPECT_NEAR(object.body->velocity().x, 0.0975f, 1e-3f);
    runSeconds(2);
    // The rim returns 0.95 of 0.0975, the other way.
    EXPECT_NEAR(object.body->velocity().x, -0.0926f, 1e-3f);
}

// Rows 0.866 apart make neighbouring centres 1 apart, so the 15 balls just touch. The cue ball
// starts 0.05 off the middle, which breaks the symmetry.
TEST_F(TableTest, ABreakSpreadsATightRackAndEveryBallStops) {
    makeRim();
    std::vector<Ball<In2D>> rack;
    for (float row = 0; row < 5; ++row) {
        for (float column = 0; column <= row; ++column)
            rack.push_back(makePoolBall({column - row / 2, 2 + row * 0.866f}));
    }
    rack.push_back(makePoolBall({0.05f, -5}));
    rack.back().body->setVelocity({0, 45});
    for (const auto& ball : rack) ball.body->setDrag(0.8f);
    runSeconds(0.35);
    EXPECT_GE(std::ranges::count_if(rack, [](const auto& ball) { return ball.body->speed() > 1; }), 12);
    runSeconds(14);
    // Drag only scales the speed down and would not bring it to 0 in this time, so an exact 0
    // means that the ball has been put to rest.
    for (const auto& ball : rack) EXPECT_EQ(ball.body->speed(), 0);
}

TEST_F(TableTest, NoPaddleCanHitOrSqueezeThePuckThroughAWall) {
    for (const auto makeWalls : {makeRim, makeThinWalls}) {
        restartWorld();
        makeWalls();
        const auto puck = makePoolBall({});
        const auto paddle = makeBall<In2D>({0, -3});
        paddle.collider->setRadius(0.9f);
        paddle.body->setKinematic();
        for (int frame = 0; frame < 3000; ++frame) {
            // It chases the puck into the walls, now slowly and now in one jump, with a flick in between.
            const float pace = frame % 200 < 100 ? 0.2f : 1;
            // The aim is 0.4 off the puck's centre in a direction that turns by 37 degrees a
            // frame, so the paddle presses from changing sides. Every 17th frame it heads for the
            // mirrored point instead.
            const Vec2 aim = puck.body->position() + rotated({0.4f, 0}, static_cast<float>(frame) * 37);
            const Vec2 target = lerp(paddle.body->position(), frame % 17 == 0 ? -aim : aim, pace);
            // The limits are the walls less the paddle's radius of 0.9, so the paddle itself stays
            // inside.
            paddle.body->movePosition({clamp(target.x, -4.1f, 4.1f), clamp(target.y, -8.1f, 8.1f)});
            if (frame % 50 == 0) puck.body->stop();
            runFrames();
            // A puck resting on the wall has its centre at 4.5, or 8.5 in y; the extra 0.1 allows
            // for a little sinking in.
            ASSERT_LT(std::abs(puck.body->position().x), 4.6f) << frame;
            ASSERT_LT(std::abs(puck.body->position().y), 8.6f) << frame;
        }
    }
}

// In one second the ball passes the joints at x = 1, 2, 3 and 4. It has no friction, so a loss of
// speed or a second 'B' would show that it caught on one. The second round runs upside down, with
// gravity reversed.
TEST_F(TableTest, ABallRollsOverTheJointsOfAnEdgeFromEitherSide) {
    for (const float side : {1.0f, -1.0f}) {
        restartWorld();
        makeNode("Track").add<EdgeCollider2D>(
            std::vector<Vec2>{{-1, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {20, 0}});
        const auto ball = makePoolBall({0, 0.5f * side});
        ball.body->setGravityScale(side).setVelocity({7, 0});
        runSeconds(1);
        EXPECT_TRUE(isNear(ball.body->velocity(), {7, 0}, 0.01f));
        EXPECT_EQ(ball.log->count('B'), 1);
    }
}

TEST_F(TableTest, AHingeMotorTurnsAtItsSpeedBetweenItsLimits) {
    const Ref<HingeJoint2D> hinge = makeFlipper();
    runSeconds(1);
    hinge->setMotorSpeed(120);
    runFrames(15);
    // 15 frames are a quarter of a second, and 120 degrees a second make that 30.
    EXPECT_NEAR(hinge->angle(), 30, 1);

    // Neither hiding nor moving it shifts the limits.
    hinge->node().setActive(false);
    runFrames();
    hinge->node().setActive(true);
    runFrames();
    hinge->node().moveBy({4, 0});
    runSeconds(1);
    // Were the limits measured afresh when the node came back, at about 30 degrees, it would stop
    // near 80.
    EXPECT_NEAR(hinge->node().euler().z, 50, 2.5f);
    EXPECT_TRUE(isNear(hinge->node().position(), {4, 0}, 0.01f));
}

TEST_F(TableTest, AFlipperIsNeverTunnelled) {
    for (const float speed : {0.0f, 15.0f, 40.0f, 90.0f}) {
        for (const float x : {0.8f, 1.5f, 2.0f}) {
            for (int delay = 0; delay < 4; ++delay) {
                restartWorld();
                const Ref<HingeJoint2D> hinge = makeFlipper();
                // The start height grows with the speed so that the ball needs about two frames to
                // come down, whatever its speed. Delays of 0 to 3 frames then start the swing
                // before, during and after its arrival.
                const auto ball = makeBall<In2D>({x, 0.5f + speed / 30});
                ball.collider->setRadius(0.25f);
                ball.body->setGravityScale(2).setVelocity({0, -speed});
                runFrames(delay);
                hinge->setMotorSpeed(1800);
                runFrames(8);
                // Measured in the flipper's own frame, so that its angle does not matter. A ball
                // lying on it has y = 0.25 + 0.15 = 0.4, and one that went through would be below
                // 0.
                EXPECT_GT(hinge->node().toLocal(ball.node.position()).y, 0.3f)
                    << speed << " " << x << " " << delay;
            }
        }
    }
}

TEST_F(TableTest, ASpringDragsABodyUntilItIsDisconnected) {
    const auto ball = makeBall<In2D>({});
    Node& dragger = makeNode("Dragger");
    dragger.add<Body2D>()->setKinematic();
    const auto spring = dragger.add<SpringJoint2D>();
    spring->setDistance(0.2f).setFrequency(1.8f).setDampingRatio(1).connect(ball.body);
    dragger.setPosition({3, 0});
    runFrames(5);
    EXPECT_LT(ball.node.position().x, 1.5f) << "a spring, not a rod";
    runSeconds(3);
    // The spring's rest length of 0.2 short of the dragger at x = 3.
    EXPECT_TRUE(isNear(ball.node.position(), {2.8f, 0}, 0.01f));

    spring->disconnect();
    dragger.setPosition({-3, 0});
    runSeconds(1);
    EXPECT_NEAR(ball.node.position().x, 2.8f, 0.01f);

    spring->connect(ball.body);
    ball.body->setKinematic();
    runFrames(2);
    EXPECT_EQ(ball.body->speed(), 0) << "neither end can move";
    ball.body->setKinematic(false);
    runFrames();
    // The ball goes while the spring is still connected to it, and the frames that follow have to
    // cope.
    ball.node.destroy();
    runFrames(2);
}

// The tank faces along y with its up axis towards the viewer, so one second at 90 degrees a second
// turns its forward to the left and leaves up alone. The ball strikes it along the locked x axis.
TEST_F(TableTest, ABodyKeepsItsDepthItsTiltAndItsLockedAxis) {
    const auto tank = makeBall<In2D>({});
    tank.node.at({0, 0, -2}).setRotation(Quat::lookRotation(Vec3::up(), Vec3::back()));
    tank.body->lockPosition(true, false).setAngularDrag(0).setAngularVelocity(90).setVelocity({0, 1});
    makeBall<In2D>({-3, 0.5f}).body->setMaterial({.friction = 0}).setVelocity({5, 0});
    runSeconds(1);
    EXPECT_EQ(tank.log->count('B'), 1);
    EXPECT_NEAR(tank.node.position().x, 0, 1e-5f);
    // Compared exactly, since the plane's solver has no depth of its own to round it with.
    EXPECT_EQ(tank.node.position().z, -2);
    EXPECT_TRUE(isNear(tank.node.forward(), Vec3::left(), 1e-3f));
    EXPECT_TRUE(isNear(tank.node.up(), Vec3::back()));
}

}  // namespace
}  // namespace brenvale
