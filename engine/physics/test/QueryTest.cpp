/*
 * These tests place colliders and query them without running a frame, so the answers must come
 * from the transforms as they stand. As in the motion tests, each one runs for each dimension in
 * Dimensions.
 */
#include "engine/physics/test/BothDimensions.h"

namespace brenvale {
namespace {

template <class In>
class QueryTest : public WorldTest {};
TYPED_TEST_SUITE(QueryTest, Dimensions);

// The first ball surrounds the start and is passed over. The ray runs 0.3 below the trigger's
// centre, where half the chord is 0.4, so it enters at 5 - 0.4 = 4.6, which is 3.6 from the start
// although the direction has length 2.
TYPED_TEST(QueryTest, ARayFindsTheNearestColliderBeyondItsStart) {
    constexpr Layer kWalls{3};
    makeBall<TypeParam>({1, 0});
    const auto wall = makeBox<TypeParam>({500, 0}, {2, 2});
    wall->node().onLayer(kWalls);
    const auto ball = makeBall<TypeParam>({5, 0.3f});
    ball.collider->setTrigger();

    const auto hit = TypeParam::raycast({1, 0}, {2, 0});
    EXPECT_EQ(hit.body, ball.body);
    EXPECT_NEAR(hit.distance, 3.6f, 1e-3f);
    EXPECT_TRUE(isNear(hit.point, {4.6f, 0}, 1e-3f));
    EXPECT_TRUE(isNear(hit.normal, {-0.8f, -0.6f}, 1e-3f));
    EXPECT_NEAR(TypeParam::raycast({1, 0}, {1, 0}, kInfinity, kWalls).distance, 498, 1e-3f);

    // The range ends 0.1 short of the ball, and a miss reports the ray's start as its point.
    const auto miss = TypeParam::raycast({1, 0}, {1, 0}, 3.5f);
    EXPECT_FALSE(miss);
    EXPECT_TRUE(isNear(miss.point, {1, 0}));
    EXPECT_FALSE(TypeParam::raycast({3, 0}, {0, 0}));
}

// The box spans x from 2 to 4. Turned by 90 and doubled, its near side is 4 up; mirrored in x at
// scale 1, it is 2 down. A scale of 0 leaves nothing to find.
TYPED_TEST(QueryTest, QueriesSeeATransformAtOnce) {
    Node& parent = makeNode("Parent");
    TypeParam::addBox(parent.child("Box").at({2, 0}), {2, 1})->setOffset({1, 0});
    EXPECT_NEAR(TypeParam::raycast({}, {1, 0}).distance, 2, 1e-3f);
    parent.turned(90).scaled(2);
    EXPECT_NEAR(TypeParam::raycast({}, {0, 1}).distance, 4, 1e-3f);
    parent.scaled({-1, 1, 1});
    EXPECT_NEAR(TypeParam::raycast({}, {0, -1}).distance, 2, 1e-3f);
    parent.scaled(0);
    EXPECT_TRUE(TypeParam::overlap({}, 10).empty());
}

TYPED_TEST(QueryTest, AnOverlapListsTheNearestFirst) {
    const auto box = makeBox<TypeParam>({1.9f, 0}, {2, 2});
    const auto ball = makeBall<TypeParam>({0, 0.2f});
    // The corner of this ball's bounding box is within 1 of the origin, but its rim is 1.06 away,
    // so it must not be listed.
    makeBall<TypeParam>({-1.1f, -1.1f});
    const auto found = TypeParam::overlap({}, 1);
    ASSERT_EQ(found.size(), 2U);
    // The ball covers the centre while the box begins 0.9 away, so the ball comes first although
    // it was made later.
    EXPECT_EQ(found[0].get(), ball.collider.get());
    EXPECT_EQ(found[1], box);
}

}  // namespace
}  // namespace brenvale
