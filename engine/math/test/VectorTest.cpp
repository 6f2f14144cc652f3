/*
 * Covers the scalar and vector helpers, then planes, rectangles and colours, mostly at their
 * limits. Zero vectors, NaN, infinities, ties and shared edges are given exact results here, so a
 * change to one of those choices shows up as a failure.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

TEST(Scalar, ClampTestsTheLowBoundFirst) {
    EXPECT_EQ(clamp(1, 5, 2), 5);
    EXPECT_EQ(clamp(7, 5, 2), 2);
}

TEST(Scalar, WrappingWorksBelowZeroAndNeverReachesTheLength) {
    EXPECT_FLOAT_EQ(repeat(-1.f, 4.f), 3.f);
    // The sum 360 - 1e-10 rounds to 360 as a float, so the result has to fall back to 0.
    EXPECT_LT(repeat(-1e-10f, 360.f), 360.f);
    EXPECT_EQ(repeat(3.f, 0.f), 0.f);
    // 5 is 1 past the peak at 4, so the way back has reached 3.
    EXPECT_FLOAT_EQ(pingPong(5.f, 4.f), 3.f);
    EXPECT_FLOAT_EQ(pingPong(-1.f, 4.f), 1.f);
}

TEST(Scalar, AnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(deltaAngle(350.f, 10.f), 20.f);
    // Both ways are equally long here; the tie goes to the positive turn.
    EXPECT_FLOAT_EQ(deltaAngle(180.f, 0.f), 180.f);
    EXPECT_FLOAT_EQ(lerpAngle(10.f, 350.f, 0.5f), 0.f);
    EXPECT_FLOAT_EQ(moveTowardsAngle(10.f, 350.f, 5.f), 5.f);
}

TEST(Scalar, ConversionsToIntSurviveAnyFloat) {
    EXPECT_EQ(truncateToInt(std::nanf("")), 0);
    EXPECT_EQ(roundToInt(kInfinity), INT_MAX);
    EXPECT_EQ(floorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(floorToInt(-0.5f), -1);
    EXPECT_EQ(roundToInt(2.5f), 2);
}

TEST(Vector, ZeroNeverGivesNaN) {
    const Vec3 zero;
    EXPECT_EQ((Vec3{1e-6f, 0, 0}.normalized()), zero);
    EXPECT_EQ(project(Vec3::one(), zero), zero);
    EXPECT_EQ(clampLength(zero, 0.f), zero);
    EXPECT_EQ(moveTowards(zero, zero, -1.f), zero);
    // Products of 0 and -1 make the dot product -0, for which a bare arctangent would answer 180.
    EXPECT_EQ(angle(zero, -Vec3::one()), 0.f);
    // Zero has no direction to turn from, so the blend is a straight one: halfway to {2, 0, 0}.
    EXPECT_EQ(slerp(zero, {2, 0, 0}, 0.5f), Vec3::right());
}

TEST(Vector, SignedAnglesArePositiveAnticlockwise) {
    EXPECT_FLOAT_EQ(signedAngle(Vec2::right(), Vec2::up()), 90.f);
    // Right to up turns about forward, so seen along back it is negative.
    EXPECT_FLOAT_EQ(signedAngle(Vec3::right(), Vec3::up(), Vec3::back()), -90.f);
    EXPECT_EQ(rotated(Vec2::right(), 90.f), Vec2::up());
}

TEST(Vector, SlerpTurnsAndBlendsTheLength) {
    EXPECT_TRUE(isNear(slerp(Vec3{1, 0, 0}, Vec3{0, 3, 0}, 0.5f), Vec3{1, 1, 0}.normalized() * 2.f));
    // Opposite directions have no single short way; the half turn about z leads through left.
    EXPECT_TRUE(isNear(slerp(Vec3::up(), Vec3::down(), 0.5f), Vec3::left()));
}

TEST(Vector, SmoothDampArrivesWithoutOvershootAtAnyFrameTime) {
    for (const float frame : {1.f / 240, 1.f / 60, 1.f}) {
        float position = 0.f;
        // Fast enough to fly past 10 at once, while the longest frame is five times the smooth
        // time.
        float velocity = 500.f;
        for (float time = 0.f; time < 3.f; time += frame) {
            position = smoothDamp(position, 10.f, velocity, 0.2f, frame);
            ASSERT_LE(position, 10.f);
        }
        EXPECT_NEAR(position, 10.f, 1e-3f);
    }
}

TEST(Plane, ARayMeetsItOnlyAhead) {
    const Plane floor(Vec3::up(), {0, 1, 0});
    // The heading is scaled to length 1, so the answer is the distance 4 - 1 = 3, not 3 / 7.
    EXPECT_EQ(floor.raycast(Ray({0, 4, 0}, {0, -7, 0})), 3.f);
    EXPECT_FALSE(floor.raycast(Ray({0, 4, 0}, Vec3::up())));
    // This ray starts on the plane and runs within it, which counts as parallel.
    EXPECT_FALSE(floor.raycast(Ray({0, 1, 0}, Vec3::right())));
}

TEST(Rect, NeighboursShareNoPoint) {
    const Rect left{0, 0, 1, 1};
    const Rect right{1, 0, 1, 1};
    // The shared edge x = 1 belongs to the right one alone.
    EXPECT_NE(left.contains({1, 0.5f}), right.contains({1, 0.5f}));
    EXPECT_FALSE(left.overlaps(right));
}

TEST(Color, BytesSurviveTheRoundTripAndClamp) {
    EXPECT_EQ(Color32::from(Color::hex(0x01FE80)), (Color32{0x01, 0xFE, 0x80, 255}));
    EXPECT_EQ(Color32::from({2.f, -1.f, std::nanf(""), 0.f}), (Color32{255, 0, 0, 0}));
}

}  // namespace
}  // namespace brenvale
