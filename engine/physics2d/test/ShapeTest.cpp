/*
 * Checks how outlines become Box2D shapes and how rays and circle casts find them. The first tests
 * split concave outlines into convex parts and make sure that contacts still see one collider;
 * another feeds in shapes without area and extreme scales. The last two place a few simple shapes
 * so that the expected hits can be worked out by hand.
 */
#include "engine/physics/test/BothDimensions.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/internal/Outline.h"

namespace brenvale {
namespace {

using physics::Outline;
using ShapeTest = WorldTest;

// A cup with an area of 12 - 4 = 8. It runs clockwise, has a needless point at (0, 0) in its floor
// and repeats (2, 2), all of which the splitting has to cope with.
const Outline kCup{{-2, 2}, {-1, 2}, {-1, 0}, {0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 2}, {2, -1}, {-2, -1}};

// Even corners lie at radius 2 and odd ones at the inner radius, so an inner radius of 2 gives a
// regular, convex polygon.
Outline star(int corners, float innerRadius) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        outline.push_back(rotated({i % 2 == 0 ? 2 : innerRadius, 0},
                                  360 * static_cast<float>(i) / static_cast<float>(corners)));
    }
    return outline;
}

Hit2D touch(Vec2 point) {
    return Physics2D::intersectRay({{point, -10}, Vec3::forward()});
}

TEST_F(ShapeTest, ConvexPartsCoverAnOutlineExactly) {
    for (const Outline& outline : {kCup, star(10, 0.7f), star(64, 2), star(40, 1.8f)}) {
        float area = 0;
        // Eight is the most vertices that a Box2D polygon takes by default.
        for (const Outline& part : physics::convexParts(outline, 8)) {
            EXPECT_LE(part.size(), 8U);
            EXPECT_GT(physics::signedArea(part), 0);
            area += physics::signedArea(part);
        }
        // The parts all run anticlockwise, whichever way the outline runs, hence the absolute
        // value.
        EXPECT_NEAR(area, std::abs(physics::signedArea(outline)), 1e-3f);
    }
}

// The ball ends in the corner of floor and right wall, its radius of 0.5 away from y = 0 and x =
// 1. Going from one to the other must not begin a second contact, though they may belong to
// different convex parts.
TEST_F(ShapeTest, AConcavePolygonHoldsABallAndCountsAsOneCollider) {
    makeNode("Cup").add<PolygonCollider2D>(kCup);
    const auto ball = makeBall<In2D>({0, 1});
    ball.body->setGravityScale(1);
    runSeconds(1);
    ball.body->setVelocity({3, 0});
    runSeconds(1);
    EXPECT_TRUE(isNear(ball.node.position(), {0.5f, 0.5f}, 0.05f));
    EXPECT_EQ(ball.log->count('B'), 1);
}

/// Half of a ring round the origin, from `from` degrees anticlockwise through `sweep` degrees.
Outline halfRing(float from, float sweep, float inner, float outer) {
    constexpr int kSteps = 12;
    Outline outline;
    for (int i = 0; i <= kSteps; ++i)
        outline.push_back(rotated({outer, 0}, from + sweep * static_cast<float>(i) / kSteps));
    // Back along the inner arc, so that the closed outline does not cross itself.
    for (int i = kSteps; i >= 0; --i)
        outline.push_back(rotated({inner, 0}, from + sweep * static_cast<float>(i) / kSteps));
    return outline;
}

TEST_F(ShapeTest, OutlinesAddedToAPolygonMakeOneShapeWithAHole) {
    // Two halves that overlap at both seams, so that no point of the ring lies in neither.
    makeNode("Ring")
        .add<PolygonCollider2D>(halfRing(-10, 200, 2, 4))
        ->addOutline(halfRing(170, 200, 2, 4))
        .setTrigger();
    EXPECT_FALSE(touch({0, 0})) << "the hole";
    EXPECT_TRUE(touch({0, -3}));

    // Across the seam at the right and then out of the ring: one contact, begun and ended once.
    const auto ball = makeBall<In2D>({3, -2});
    // Goes from (3, -2) to (3, 2), over the seam at (3, 0), and then to (6, 2), which is 6.3 from
    // the origin and clear of the ring.
    ball.body->setVelocity({0, 2});
    runSeconds(2);
    ball.body->setVelocity({3, 0});
    runSeconds(1);
    EXPECT_EQ(ball.log->count('b'), 1);
    EXPECT_EQ(ball.log->count('e'), 1);
}

// The four refusals are an empty outline, three points in a line, a polygon that crosses itself
// and an edge whose two points coincide. The crossing one has a signed area of size 1.5, so a test
// for zero area alone would let it pass.
TEST_F(ShapeTest, DegenerateShapesNeverReachTheLibrary) {
    Node& node = makeNode("Shapes");
    node.add<Body2D>();
    for (const Outline& bad :
         {Outline{}, Outline{{0, 0}, {1, 1}, {2, 2}}, Outline{{0, 0}, {3, 2}, {3, 0}, {0, 1}}}) {
        node.add<PolygonCollider2D>(bad);
    }
    node.add<EdgeCollider2D>(Outline{{1, 1}, {1, 1}});
    EXPECT_EQ(takeWarnings("refused"), 4);

    node.add<PolygonCollider2D>(star(20, 1));
    node.add<CapsuleCollider2D>(Vec2{1, 1});
    node.add<EdgeCollider2D>(kCup);
    makeBox<In2D>({}, {5, 0.1f});
    // Halves the size down to about 1.2e-7, and at each size shrinks the node evenly, mirrors it
    // in x and flattens it in y. A frame runs after each change so that the simulation meets every
    // scale.
    for (float size = 1; size > 1e-7f; size /= 2) {
        for (const Vec3 scale : {Vec3{size, size, size}, Vec3{-size, 1, 1}, Vec3{1, 0, 1}}) {
            node.scaled(scale);
            runFrames();
        }
    }
    EXPECT_TRUE(node.position().isFinite());
}

TEST_F(ShapeTest, ATouchMeetsTheNearestShapeAtItsOwnDepth) {
    const auto table = makeBox<In2D>({}, {10, 10});
    const auto paddle = makeBall<In2D>({2, 0});
    const auto lid = makeBox<In2D>({3, 0}, {2, 20});
    lid->node().moveBy({0, 0, -4});
    EXPECT_EQ(touch({-2, 0}).collider, table);
    // Paddle and table both lie at depth 0 here, and the paddle is expected to win.
    EXPECT_EQ(touch({1.7f, 0}).body, paddle.body);
    EXPECT_EQ(touch({2.3f, 0}).collider, lid);
    EXPECT_FALSE(touch({-6, 0}));

    // The ray climbs 6 in z to reach the lid at -4 and so moves 3 in x. Judged at the table's
    // depth it would be at x = 5 instead.
    const Hit2D slanted = Physics2D::intersectRay({{0, 0, -10}, {0.5f, 0, 1}});
    EXPECT_EQ(slanted.collider, lid);
    EXPECT_TRUE(isNear(slanted.point, {3, 0}));
}

TEST_F(ShapeTest, ACircleCastGrazesWhatARayMisses) {
    const auto pad = makeBall<In2D>({5, 1.2f});
    const Hit2D hit = Physics2D::circleCast({}, 1, {1, 0});
    EXPECT_EQ(hit.body, pad.body);
    // The centres are 1 + 0.5 apart at the touch and 1.2 apart in y, which leaves 0.9 in x: 5 -
    // 0.9 = 4.1. A cast of length 4 therefore falls short, and a radius of 0.6 reaches only 1.1 of
    // the 1.2.
    EXPECT_NEAR(hit.distance, 4.1f, 1e-3f);
    EXPECT_FALSE(Physics2D::circleCast({}, 1, {1, 0}, 4));
    EXPECT_FALSE(Physics2D::circleCast({}, 0.6f, {1, 0}));

    EXPECT_TRUE(Physics2D::circleCast({4, 1.2f}, 1, {1, 0})) << "overlapping and heading in";
    EXPECT_FALSE(Physics2D::circleCast({4, 1.2f}, 1, {-1, 0})) << "overlapping but leaving";
}

}  // namespace
}  // namespace brenvale
