/*
 * Pins down how a Curve is evaluated: between its keys, outside them and on degenerate input.
 * Expected values come from shapes that can be worked out by hand, such as a parabola and a
 * straight ramp.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Scalar.h"

namespace brenvale {
namespace {

TEST(Curve, TangentsAreScaledByTheSegmentsLength) {
    // The slope of t * t is 2t, so 8 at time 4. The later key is listed first, and the result must
    // not depend on that.
    const Curve square{{4, 16, 8, 8}, {0, 0, 0, 0}};
    for (const float t : {0.f, 0.5f, 3.f, 4.f}) EXPECT_FLOAT_EQ(square.evaluate(t), t * t);
}

TEST(Curve, WeightedKeysBendTimeAsWellAsValue) {
    const Curve pulse{
        {0, 0, 4.2f, 4.2f, 0, 0.1f}, {0.5f, 1, 0, 0, 0.333f, 0.333f}, {1, 0, -4.2f, -4.2f, 0.1f, 0}};
    // A cubic that ignored the weights would give about 0.452 here.
    EXPECT_NEAR(pulse.evaluate(0.125f), 0.379f, 1e-3f);
    EXPECT_NEAR(pulse.evaluate(0.75f), 0.675f, 1e-3f);
    EXPECT_EQ(pulse.evaluate(0.5f), 1.f);
}

TEST(Curve, WrapsOnBothSides) {
    const Curve ramp = Curve::linear(1, 0, 3, 2);
    const struct {
        CurveWrap wrap;
        float before, after;
    } cases[] = {{CurveWrap::Clamp, 0, 2}, {CurveWrap::Loop, 1.5f, 0.5f}, {CurveWrap::PingPong, 0.5f, 1.5f}};
    // The ramp runs from time 1 to 3. Time 0.5 loops to 2.5, value 1.5, or mirrors to 1.5, value
    // 0.5. The end itself must not loop back to 0.
    for (const auto& [wrap, before, after] : cases) {
        EXPECT_FLOAT_EQ(ramp.withWrap(wrap).evaluate(0.5f), before);
        EXPECT_FLOAT_EQ(ramp.withWrap(wrap).evaluate(3.5f), after);
        EXPECT_EQ(ramp.withWrap(wrap).evaluate(3.f), 2.f);
    }
}

TEST(Curve, DegenerateCurvesAndTimesStayFinite) {
    EXPECT_EQ(Curve().evaluate(1), 0.f);
    EXPECT_EQ(Curve::constant(3).withWrap(CurveWrap::Loop).evaluate(9), 3.f);
    EXPECT_EQ(Curve::linear(0, 1, 1, 2).evaluate(std::nanf("")), 1.f);
    // An infinite tangent makes a step: the value stays 1 until the key at time 1.
    EXPECT_EQ((Curve{{0, 1, 0, kInfinity}, {1, 5}}.evaluate(0.9f)), 1.f);
}

}  // namespace
}  // namespace brenvale
