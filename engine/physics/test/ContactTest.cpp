/*
 * Checks which contact hooks fire, in what order and with what data, in 2D and 3D alike. Each test
 * lays out balls and boxes, runs frames and compares the string a `ContactLog` has gathered, often
 * with where the ball ended up. The expected strings count steps, at 60 to the second, so changing
 * a duration changes them too.
 */
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/test/BothDimensions.h"

namespace brenvale {
namespace {

constexpr Layer kGhosts{5};

template <class In>
class ContactTest : public WorldTest {};
TYPED_TEST_SUITE(ContactTest, Dimensions);

TYPED_TEST(ContactTest, BothSidesLearnWhoWhereAndHowHard) {
    // The near face is at x = 2, so the ball touches when its centre is at 1.5.
    const auto wall = makeBox<TypeParam>({2.5f, 0}, {1, 4});
    const auto wallLog = wall->node().template add<ContactLog>();
    const auto ball = makeBall<TypeParam>({});
    ball.body->setVelocity({7, 0}).setMaterial({.bounce = 1});
    this->runSeconds(1);

    EXPECT_EQ(ball.log->calls, "BE");
    const ContactLog::Entry& hit = ball.log->lastBegin;
    EXPECT_EQ(hit.collider.get(), wall.get());
    EXPECT_FALSE(hit.body);
    // The tolerance is about one step's travel: 7 / 60 is 0.117.
    EXPECT_TRUE(isNear(hit.point, {2, 0}, 0.12f));
    EXPECT_TRUE(isNear(hit.normal, {-1, 0}, 1e-3f));
    // The other side's velocity minus one's own: 0 - 7 for the ball, and 7 - 0 for the wall below.
    EXPECT_TRUE(isNear(hit.relativeVelocity, {-7, 0}));
    EXPECT_EQ(wallLog->lastBegin.body.get(), ball.body.get());
    EXPECT_TRUE(isNear(wallLog->lastBegin.normal, {1, 0}, 1e-3f));
    EXPECT_TRUE(isNear(wallLog->lastBegin.relativeVelocity, {7, 0}));
}

TYPED_TEST(ContactTest, AContactSurvivesSleepAndEveryChange) {
    const auto ball = makeRestingBall<TypeParam>();
    for (int i = 0; i < 60; ++i) {
        const auto growth = static_cast<float>(i);
        ball.body->setMass(1 + growth).setDrag(growth / 10).setKinematic(i % 10 == 5);
        ball.collider->setRadius(0.5f + growth / 500).setMaterial({.friction = growth / 60});
        ball.node.onLayer({i % 3});
        this->runFrames();
    }
    // Three seconds and 60 frames make 240 steps: one begin and 239 stays, with no end at any
    // change.
    EXPECT_EQ(ball.log->calls, "B" + std::string(239, 'S'));
    // The last radius is 0.5 + 59 / 500 = 0.618, and the ball rests on a floor at 0.
    EXPECT_NEAR(ball.node.position().y, 0.618f, 0.02f);
}

TYPED_TEST(ContactTest, TriggersFireBetweenThingsMovedByTransformAlone) {
    // Three bits: 1 gives the zone a body, 2 leaves the ball's body enabled, 4 makes the ball a
    // trigger. In variant 0 neither has a body, and the ball counts as moving only because its
    // node moves after the first step.
    for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7}) {
        this->restartWorld();
        const auto zone = makeBox<TypeParam>({3, 0}, {2, 2});
        zone->setTrigger();
        if (variant & 1) zone->node().template add<typename TypeParam::Body>()->setKinematic();
        const auto ball = makeBall<TypeParam>({});
        ball.body->setKinematic().setEnabled(variant & 2);
        ball.collider->setTrigger(variant & 4);
        // The zone spans 2 to 4, so the ball overlaps it between 1.5 and 4.5: a begin at 1.6, a
        // stay at each 3.0 and an end at 4.6.
        for (const float x : {0.0f, 1.4f, 1.6f, 3.0f, 3.0f, 4.6f, 5.0f}) {
            ball.node.setPosition({x, 0});
            this->runFrames();
        }
        EXPECT_EQ(ball.log->calls, "bsse") << variant;
    }
}

TYPED_TEST(ContactTest, SceneryIgnoresSceneryButAFastBallCannotSkipATrigger) {
    const auto goal = makeBox<TypeParam>({5, 0}, {0.1f, 4});
    const auto log = goal->setTrigger().node().template add<ContactLog>();
    // Overlaps the goal from the start, but as neither ever moves, it adds nothing to the log.
    makeBox<TypeParam>({5, 2}, {4, 1});
    // Covers 3.33 a frame, from 3.33 to 6.67 in the second, clean over a goal 0.1 thick. Only the
    // sweep between substeps can find it.
    makeBall<TypeParam>({}).body->setVelocity({200, 0});
    this->runFrames(5);
    EXPECT_EQ(log->calls, "be");
}

TYPED_TEST(ContactTest, DisablingRaisesNoEndAndEnablingBeginsAnew) {
    makeBox<TypeParam>({}, {2, 2})->setTrigger();
    const auto ball = makeBall<TypeParam>({});
    this->runFrames(2);
    ball.collider->setEnabled(false);
    this->runFrames();
    ball.collider->setEnabled(true);
    this->runFrames();
    ball.node.setActive(false);
    ball.node.setActive(true);
    this->runFrames();
    ball.node.scaled(0);
    this->runFrames(2);
    // Two frames give "bs". Each return, of the collider and then of the node, gives a new "b"
    // without an "e" before it. Scaling to nothing leaves the collider enabled, so that does raise
    // the end.
    EXPECT_EQ(ball.log->calls, "bsbbe");
}

TYPED_TEST(ContactTest, AShellThatHidesItselfHitsExactlyOneTarget) {
    const auto shell = makeBall<TypeParam>({});
    shell.collider->setTrigger();
    shell.log->onBegin = [&] {
        shell.node.setActive(false);
        // The shell has already left the queries, so only the two targets are counted.
        EXPECT_EQ(TypeParam::overlap({}, 1).size(), 2U);
    };
    const auto first = makeBall<TypeParam>({0.7f, 0});
    const auto second = makeBall<TypeParam>({-0.7f, 0});
    this->runFrames(3);
    // The first target still learns of the hit that hid the shell; the second pair is dropped for
    // both sides.
    EXPECT_EQ(shell.log->calls + "," + first.log->calls + "," + second.log->calls, "b,b,");
}

TYPED_TEST(ContactTest, AForceAddedInAHookActsInTheNextStep) {
    makeBox<TypeParam>({}, {2, 2})->setTrigger();
    const auto ball = makeBall<TypeParam>({});
    ball.log->onBegin = [&] { ball.body->addForce({60, 0}); };
    this->runFrames(4);
    // 60 for one step of 1/60 s on a mass of 1 gives 1. Acting in more than one step would give
    // more.
    EXPECT_TRUE(isNear(ball.body->velocity(), {1, 0}));
}

TYPED_TEST(ContactTest, AChildColliderBelongsToTheBodyAbove) {
    const auto ball = makeBall<TypeParam>({});
    Node& arm = ball.node.child("Arm").at({2, 0});
    const auto hand = arm.add<typename TypeParam::Ball>();
    const auto armLog = arm.add<ContactLog>();
    const auto wall = makeBox<TypeParam>({4.5f, 0}, {1, 4});
    const auto wallLog = wall->node().template add<ContactLog>();
    ball.body->setVelocity({5, 0});
    this->runSeconds(1);
    // The hand reaches 2.5 ahead of the ball's centre and the wall's face is at 4, which leaves
    // 1.5.
    EXPECT_NEAR(ball.node.position().x, 1.5f, 0.03f);
    EXPECT_EQ(armLog->count('B'), 1);
    EXPECT_EQ(ball.log->count('B'), 1);
    EXPECT_EQ(wallLog->lastBegin.collider.get(), hand.get());
    EXPECT_EQ(hand->body(), ball.body);

    arm.setParent({});
    ball.body->setVelocity({5, 0});
    this->runSeconds(1);
    // The hand stays at 3.5 with its near side at 3, so the ball's centre stops at 2.5.
    EXPECT_NEAR(ball.node.position().x, 2.5f, 0.05f) << "set free, the hand is a wall";
}

TYPED_TEST(ContactTest, LayersLetThingsPass) {
    for (const bool byMatrix : {false, true}) {
        this->restartWorld();
        const auto wall = makeBox<TypeParam>({2, 0}, {1, 4});
        const auto zone = makeBox<TypeParam>({4, 0}, {1, 4});
        zone->setTrigger();
        const auto ghost = makeBall<TypeParam>({});
        ghost.node.onLayer(kGhosts);
        if (byMatrix) {
            world().system<CollisionMatrix>().setCollides(kDefaultLayer, kGhosts, false);
        } else {
            wall->ignoreLayers(kGhosts);
            zone->ignoreLayers(kGhosts);
        }
        ghost.body->setVelocity({6, 0});
        this->runSeconds(1);
        // Six units in one second is the unhindered distance; a touch of the wall would show here.
        EXPECT_NEAR(ghost.node.position().x, 6, 1e-3f);
        EXPECT_EQ(ghost.log->calls, "");
    }
}

}  // namespace
}  // namespace brenvale
