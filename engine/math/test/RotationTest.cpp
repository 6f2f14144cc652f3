/*
 * Checks Quat and Mat4 by what they do to known points and directions, since one rotation can be
 * written in several ways. The cases gather where such maths breaks down: parallel and opposite
 * directions, gimbal lock, exact half turns and scales of zero.
 */
#include <gtest/gtest.h>

#include "engine/math/Mat4.h"
#include "engine/math/Random.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

// Holds exact opposites and near ones: {-1, -2, -3.0001} almost opposes {1, 2, 3}, and the last
// almost opposes forward. There a cross product is too short to give a reliable axis.
const Vec3 kDirections[] = {Vec3::right(), Vec3::left(), Vec3::up(),   Vec3::down(),       Vec3::forward(),
                            Vec3::back(),  {1, 2, 3},    {-1, -2, -3}, {-1, -2, -3.0001f}, {0, 1e-4f, -1}};

// One more turn is added per line: z takes right to up, x takes up to forward, y takes forward to
// right.
TEST(Quat, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_TRUE(isNear(Quat::fromEuler({0, 0, 90}) * Vec3::right(), Vec3::up()));
    EXPECT_TRUE(isNear(Quat::fromEuler({90, 0, 90}) * Vec3::right(), Vec3::forward()));
    EXPECT_TRUE(isNear(Quat::fromEuler({90, 90, 90}) * Vec3::right(), Vec3::right()));
    EXPECT_TRUE(isNear(Quat::fromEuler({-10, -20, -30}).euler(), {350, 340, 330}, 1e-3f));
}

// At 90 and 270 about x, the y and z turns share an axis, so the angles are not unique. Rotations
// are compared instead, and 600 rounds expose an error that builds up.
TEST(Quat, EulerAnglesSurviveARoundTripEveryFrame) {
    for (const Vec3 start :
         {Vec3{0, 0, 200}, {90, 30, 0}, {270, 10, 20}, {89.99f, 40, 50}, {120, 180, 359}}) {
        Quat rotation = Quat::fromEuler(start);
        for (int frame = 0; frame < 600; ++frame) rotation = Quat::fromEuler(rotation.euler());
        EXPECT_LT(angle(rotation, Quat::fromEuler(start)), 0.05f) << start.x;
    }
}

TEST(Quat, FromToAndLookRotationAimAtAnyDirection) {
    for (const Vec3 a : kDirections) {
        for (const Vec3 b : kDirections) {
            EXPECT_TRUE(isNear(Quat::fromTo(a, b) * a.normalized(), b.normalized()));
            const Quat look = Quat::lookRotation(a, b);
            EXPECT_TRUE(isNear(look * Vec3::forward(), a.normalized()));
            EXPECT_NEAR(dot(look * Vec3::right(), b), 0.f, 1e-3f);
            // When both directions are parallel, up stands square to `b` and the product is 0,
            // hence the small negative limit.
            EXPECT_GT(dot(look * Vec3::up(), b), -1e-3f);
        }
    }
}

TEST(Quat, ZeroGivesTheIdentityAndAnOppositeUpTurnsAboutZ) {
    EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
    EXPECT_EQ(Quat::fromTo(Vec3::zero(), Vec3::up()), Quat::identity());
    EXPECT_EQ(Quat::fromTo(Vec3::up(), Vec3::down()), Quat::fromEuler({0, 0, 180}));
}

// From 350 to 30 is 40 degrees through zero. Half is 10, one and a half times is 60 and ends at
// 50, and a step of 15 ends at 5.
TEST(Quat, BlendsTakeTheShortWayAndMayOvershoot) {
    const Quat from = Quat::fromEuler({0, 0, 350});
    const Quat to = Quat::fromEuler({0, 0, 30});
    EXPECT_NEAR(slerp(from, to, 0.5f).euler().z, 10.f, 1e-3f);
    EXPECT_NEAR(lerp(from, to, 0.5f).euler().z, 10.f, 1e-3f);
    EXPECT_NEAR(slerpUnclamped(from, to, 1.5f).euler().z, 50.f, 1e-3f);
    EXPECT_NEAR(rotateTowards(from, to, 15.f).euler().z, 5.f, 1e-3f);
    EXPECT_EQ(rotateTowards(from, to, 100.f), to);
    EXPECT_EQ(slerp(to, to, 0.3f), to);
}

TEST(Mat4, TheInverseUndoesNestedPoses) {
    RandomStream random(7);
    for (int i = 0; i < 50; ++i) {
        // Uneven scales under a second rotation skew the axes, and -0.5 mirrors one. Positions
        // near 500 leave fewer digits for the fraction, hence the wider tolerance.
        const Mat4 pose = Mat4::trs({500, -20, 3}, random.rotation(), {2, -0.5f, 3}) *
                          Mat4::trs({1, 2, 3}, random.rotation(), {1, 4, 0.5f});
        EXPECT_TRUE(isNear(pose.inverse().transformPoint(pose.transformPoint({4, 5, 6})), {4, 5, 6}, 2e-3f));
    }
}

TEST(Mat4, AFlattenedAxisComesBackAsZero) {
    const Mat4 flat = Mat4::trs({1, 2, 3}, Quat::fromEuler({10, 20, 30}), {2, 3, 0});
    // The scale of 0 loses the 6, so z returns as 0 while x and y survive.
    EXPECT_TRUE(isNear(flat.inverse().transformPoint(flat.transformPoint({4, 5, 6})), {4, 5, 0}));
    EXPECT_EQ(Mat4::trs({1, 2, 3}, {}, Vec3::zero()).inverse().transformPoint({7, 8, 9}), Vec3::zero());
}

TEST(Mat4, ProjectionsLookAlongPositiveZ) {
    EXPECT_TRUE(isNear(Mat4::orthographic(-2, 4, -1, 1, 1, 11).projectPoint({4, -1, 11}), {1, -1, 1}));
    const Mat4 lens = Mat4::perspective(90, 2, 1, 100);
    // At 90 degrees the view is 1 high either way at distance 1, and 2 wide by the aspect, so {2,
    // 1, 1} is a near corner.
    EXPECT_TRUE(isNear(lens.projectPoint({2, 1, 1}), {1, 1, -1}));
    EXPECT_TRUE(isNear(lens.inverse().projectPoint({1, 1, -1}), {2, 1, 1}));
}

// Half turns of 180 and -180 end in the same pose, but their middles lie on opposite sides. The
// two quaternions are then at right angles, and rounding may push their dot product to either side
// of zero; many starts vary that rounding.
TEST(Quat, AnExactHalfTurnGoesTheWayItWasGivenFromAnyStart) {
    for (int start = 0; start < 360; start += 7) {
        for (const float turn : {180.f, -180.f}) {
            const Quat from = Quat::fromEuler({20, 0, static_cast<float>(start)});
            const Quat halfWay = slerp(from, from * Quat::fromEuler({0, 0, turn}), 0.5f);
            ASSERT_TRUE(halfWay == from * Quat::fromEuler({0, 0, turn / 2})) << start << ' ' << turn;
        }
    }
}

}  // namespace
}  // namespace brenvale
