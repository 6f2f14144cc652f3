/*
 * Checks that streams repeat from their seed and that their draws are spread evenly. The spread is
 * judged by counting several thousand draws against the expected share. The seeds are fixed, so a
 * run gives the same counts each time and the tolerances cannot fail by chance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/math/Random.h"

namespace brenvale {
namespace {

constexpr int kDraws = 6000;

TEST(Random, ASeedRepeatsWhateverOtherStreamsDraw) {
    Random::seed(5);
    const float first = Random::value();
    Random::seed(5);
    // A draw from a separate stream with the same seed must not advance the shared one.
    RandomStream(5).value();
    EXPECT_EQ(Random::value(), first);
    EXPECT_NE(RandomStream(6).value(), first);
}

TEST(Random, IntegerRangesAreEvenAndExcludeTheirEnd) {
    RandomStream random;
    // Both pairs allow -1, 0 and 1: the first leaves out 2, the second -2. The 150 is about four
    // standard deviations around 2000.
    for (const auto& [from, to] : {std::pair{-1, 2}, std::pair{1, -2}}) {
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[random.range(from, to)];
        EXPECT_EQ(counts.size(), 3u);
        for (const int number : {-1, 0, 1}) EXPECT_NEAR(counts[number], kDraws / 3.0, 150);
    }
    EXPECT_EQ(random.range(4, 4), 4);
    // The width of this range does not fit in an int.
    EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatRangesBearEqualAndReversedBounds) {
    RandomStream random;
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_EQ(random.range(0.1f, 0.1f), 0.1f);
        ASSERT_NEAR(random.range(3.f, 1.f), 2.f, 1.f);
    }
}

TEST(Random, ShapesAreFilledEvenly) {
    RandomStream random;
    int inInnerCircle = 0;
    int inInnerBall = 0;
    Vec3 sum;
    for (int i = 0; i < kDraws; ++i) {
        inInnerCircle += random.insideUnitCircle().length() < 0.5f ? 1 : 0;
        inInnerBall += random.insideUnitSphere().length() < 0.5f ? 1 : 0;
        const Vec3 point = random.onUnitSphere();
        ASSERT_NEAR(point.length(), 1.f, 1e-5f);
        sum += point;
    }
    // Half the radius holds a quarter of the disc and an eighth of the ball, so 1500 and 750
    // draws. Picking the radius evenly would give half of them and crowd the centre.
    EXPECT_NEAR(inInnerCircle, kDraws / 4.0, 120);
    EXPECT_NEAR(inInnerBall, kDraws / 8.0, 100);
    // Evenly spread directions cancel out; a bias to one side would leave a long mean.
    EXPECT_LT(sum.length() / kDraws, 0.05f);
}

}  // namespace
}  // namespace brenvale
