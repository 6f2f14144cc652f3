/*
 * Plays out bowling scenes in the 3D physics and checks where things end up. The first tests share
 * one path: makeRack lays the floor and stands ten pins on it, with a callback to choose their
 * shape, and bowl then sends a ball at them. The rest build small scenes of their own for centre
 * of mass, locked axes, meshes, raycasts and refused shapes. Expected values follow from the
 * geometry, so a change to a size or position here changes them too.
 */
#include "engine/physics/test/BothDimensions.h"
#include "engine/physics3d/CapsuleCollider3D.h"
#include "engine/physics3d/HullCollider3D.h"
#include "engine/physics3d/MeshCollider3D.h"

namespace brenvale {
namespace {

using LaneTest = WorldTest;

/// A foot, a belly and a head, 1.9 high.
std::vector<Vec3> pinPoints() {
    std::vector<Vec3> points;
    for (const Vec2 ring : {Vec2{0.17f, 0}, Vec2{0.3f, 0.6f}, Vec2{0.13f, 1.9f}}) {
        // Eight points to a ring, 0 to 315 degrees, so 24 points in all.
        for (float degrees = 0; degrees < 360; degrees += 45) {
            const Vec2 around = rotated({ring.x, 0}, degrees);
            points.emplace_back(around.x, ring.y, around.y);
        }
    }
    return points;
}

void addHullPin(Node& pin) {
    pin.add<HullCollider3D>(pinPoints());
}

// The capsule's round end stops at y = 0.1. The box reaches down to 0 and gives the pin a flat
// foot to stand on.
void addCapsulePin(Node& pin) {
    pin.add<BoxCollider3D>(Vec3{0.3f, 0.3f, 0.3f})->setOffset({0, 0.15f, 0});
    pin.add<CapsuleCollider3D>(0.3f, 1.8f)->setOffset({0, 1, 0});
}

std::vector<Ref<Node>> makeRack(Node& lane, void (*addShape)(Node&)) {
    // One unit thick and lowered by half of that, which puts the floor's surface at y = 0, where
    // the pins stand.
    lane.add<BoxCollider3D>(Vec3{8, 1, 60})->setOffset({0, -0.5f, 0}).setMaterial({.friction = 0.15f});
    for (float row = 0; row < 4; ++row) {
        for (float column = 0; column <= row; ++column) {
            // Row 0 has one pin at x = 0, z = 10; row 3 has four, from x = -2.1 to 2.1 at z =
            // 13.6. The float counters matter: row / 2 must give 1.5 there to centre the row.
            Node& pin = lane.child("Pin").at({(column - row / 2) * 1.4f, 0, 10 + row * 1.2f});
            addShape(pin);
            // Without sleep the pins stay simulated, so standing still is the work of the
            // contacts.
            pin.add<Body3D>()->setCenterOfMass({0, 0.5f, 0}).setCanSleep(false).setMaterial({0.3f, 0.4f});
        }
    }
    // Returned by value before bowl adds its child, so the ball is not counted among the pins.
    return lane.children();
}

void bowl(Node& lane) {
    // As high as its radius, so it starts out touching the floor, and a little off centre.
    const Ball<In3D> ball{lane.child("Ball").at({0.3f, 0.55f, 0})};
    ball.collider->setRadius(0.55f);
    ball.body->setMass(5).setVelocity({0, 0, 22});
}

TEST_F(LaneTest, PinsStandStillAndThenScatter) {
    for (const auto addShape : {addHullPin, addCapsulePin}) {
        restartWorld();
        Node& lane = makeNode("Lane");
        const std::vector<Ref<Node>> pins = makeRack(lane, addShape);
        const Vec3 home = pins.back()->position();
        runSeconds(20);
        EXPECT_TRUE(isNear(pins.back()->position(), home, 0.01f));
        // An up.y of 0.9999 allows a tilt of about 0.8 degrees. The 0.96 used after the throw is
        // about 16 degrees, which counts a pin as knocked.
        for (const Ref<Node>& pin : pins) EXPECT_GT(pin->up().y, 0.9999f);

        bowl(lane);
        runSeconds(3);
        EXPECT_GE(std::ranges::count_if(pins, [](Ref<Node> pin) { return pin->up().y < 0.96f; }), 8);
    }
}

TEST_F(LaneTest, TheSameThrowScattersThePinsTheSameWay) {
    const auto play = [] {
        Node& lane = makeNode("Lane");
        const std::vector<Ref<Node>> pins = makeRack(lane, addHullPin);
        bowl(lane);
        runSeconds(2);
        std::vector<float> result;
        result.reserve(pins.size());
        for (const Ref<Node>& pin : pins) result.push_back(pin->position().x);
        // The positions are read before this. The frame that follows lets the old lane go before
        // the next play, which runs in the same world.
        lane.destroy();
        runFrames();
        return result;
    };
    const std::vector<float> first = play();
    // Compared exactly, with no tolerance: the second run must repeat the first to the last bit.
    EXPECT_EQ(play(), first);
}

TEST_F(LaneTest, APinShrinksToNothingAndReturnsAtRest) {
    const Ref<Node> pin = makeRack(makeNode("Lane"), addHullPin).front();
    const Ref<Body3D> body = pin->get<Body3D>();
    body->setVelocity({0, 5, 0}).setKinematic();
    for (int i = -30; i <= 30; ++i) {
        // The scale goes from 1 through 0.125 at i = -15 to exactly 0 at i = 0, then back up to 1.
        pin->scaled(std::pow(std::abs(static_cast<float>(i)) / 30, 3.0f));
        runFrames();
    }
    body->setKinematic(false);
    runFrames(5);
    // The speed of 5 set before the pin became kinematic must be gone: five frames of it would
    // lift the pin by about 0.4.
    EXPECT_TRUE(isNear(pin->position(), {0, 0, 10}, 0.01f));

    // Here the velocity is set after the switch back, so it must last, less one frame of gravity:
    // about 4.84.
    body->setKinematic().setKinematic(false).setVelocity({0, 5, 0});
    runFrames();
    EXPECT_NEAR(body->velocity().y, 5 - 9.81f / 60, 0.01f);
}

TEST_F(LaneTest, ALowCentreOfMassRightsABall) {
    makeBox<In3D>({0, -0.5f}, {20, 1});
    const auto toy = makeBall<In3D>({0, 0.5f});
    toy.node.turned(70);
    toy.body->setGravityScale(1).setAngularDrag(3).setCenterOfMass({0, -0.3f, 0});
    runSeconds(10);
    EXPECT_TRUE(isNear(toy.node.up(), Vec3::up(), 0.03f));
    // Upright, the centre of mass lies 0.3 below the ball's middle at 0.5.
    EXPECT_NEAR(toy.body->worldCenterOfMass().y, 0.2f, 0.01f);
}

TEST_F(LaneTest, ALockedAxisHoldsThroughACollision) {
    const auto top = makeBall<In3D>({});
    top.body->setGravityScale(1).lockPosition({.y = true});
    // Comes in half a unit higher, so the blow pushes down as well as sideways. Gravity pulls on y
    // too, yet y must stay exactly 0.
    makeBall<In3D>({-2, 0.5f}).body->setVelocity({6, 0});
    runSeconds(1);
    EXPECT_GT(top.node.position().x, 0.5f);
    EXPECT_EQ(top.node.position().y, 0);
}

TEST_F(LaneTest, AMeshGutterCarriesABallAndAnswersQueries) {
    const std::vector<Vec3> corners{{-2, 2, -5}, {0, 0, -5}, {2, 2, -5}, {-2, 2, 50}, {0, 0, 50}, {2, 2, 50}};
    // Two triangles for each wall of a V whose surface is y = |x| - 3 once the node is placed.
    const std::vector<std::uint32_t> triangles{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};
    const auto gutter = makeNode("Gutter").at({0, -3, 0}).add<MeshCollider3D>(corners, triangles);
    EXPECT_NEAR(Physics3D::raycast({{1, 0, 0}, Vec3::down()}).distance, 2, 1e-3f);
    // The point is 1 above the crease and so 0.707 from each 45 degree wall: a radius of 0.8
    // reaches them, 0.6 does not.
    EXPECT_EQ(Physics3D::overlapSphere({0, -2, 0}, 0.8f).get(), gutter.get());
    EXPECT_FALSE(Physics3D::overlapSphere({0, -2, 0}, 0.6f));

    const auto ball = makeBall<In3D>({0.3f, 0});
    // At 40 a second the ball falls about 0.67 in a frame, more than its radius, onto a surface
    // with no thickness.
    ball.body->setGravityScale(1).setMaterial({.friction = 0}).setVelocity({0, -40, 8});
    runSeconds(3);
    EXPECT_TRUE(isNear(ball.node.position().xy(), {0, -3 + 0.707f}, 0.03f));
    EXPECT_GT(ball.node.position().z, 5);
}

TEST_F(LaneTest, RaysMeetFlatBoxesCapsulesAndHulls) {
    makeNode("Plate").at({0, 0, 5}).add<BoxCollider3D>(Vec3{200, 200, 0});
    // The direction is not of unit length. Ten steps of it cover the 10 units to the plate and
    // give x = 70, y = 30.
    EXPECT_TRUE(isNear(Physics3D::raycast({{0, 0, -5}, {7, 3, 1}}).point, {70, 30, 5}, 0.01f));
    makeNode("Capsule").turned(90).add<CapsuleCollider3D>(0.5f, 4.0f);
    // The height of 4 includes the round ends, so the capsule on its side begins at x = -2.
    EXPECT_NEAR(Physics3D::raycast({{-5, 0, 0}, Vec3::right()}).distance, 3, 1e-3f);
    addHullPin(makeNode("Pin").at({10, 0, 0}));
    EXPECT_NEAR(Physics3D::raycast({{10, 5, 0}, Vec3::down()}).distance, 3.1f, 0.03f);
}

TEST_F(LaneTest, FlatHullsAndBrokenMeshesAreRefused) {
    Node& node = makeNode("Shapes");
    // Four points in one plane enclose no volume. The mesh below names corner 2 but has only
    // corners 0 and 1.
    node.add<HullCollider3D>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    node.add<MeshCollider3D>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}, std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_EQ(takeWarnings("refused"), 2);
    // The sphere would take in all those corners, so finding nothing shows that neither shape was
    // left in the world.
    EXPECT_FALSE(Physics3D::overlapSphere({}, 5));
}

}  // namespace
}  // namespace brenvale
