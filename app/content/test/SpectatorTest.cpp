/*
 * Tests one spectator without a crowd around it. A fan of blue is told of points directly through
 * reactToPoint and keeps the last mood it was shown, which the test reads after running frames.
 */
#include "app/content/kit/Spectator.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

struct BluesFan : Spectator {
    Mood shown{};

    BluesFan() : Spectator(1) { favourite = Giocatore::BLU; }
    void show(const Mood& mood) override { shown = mood; }
    Vec2 joyAndGloom() const { return {shown.joy, shown.gloom}; }
};

using Spectators = WorldTest;

TEST_F(Spectators, WatchTheBallFromTheirSeatAndTakeEachPointToHeartForAWhile) {
    BluesFan& fan = *makeNode("Fan").at({0, 5}).turned(180).add<BluesFan>();
    fan.ball = makeNode("Ball").at({1, 0});

    fan.reactToPoint(Giocatore::BLU);
    runFrames(30);
    // The ball lies at (1, -5) from the fan, which its half turn makes (-1, 5).
    EXPECT_TRUE(isNear(fan.shown.toBall, Vec2{-1, 5}, 0.01F));
    EXPECT_EQ(fan.joyAndGloom(), Vec2(1, 0));

    // This comes before the first mood has run out. Gloom must replace the joy and last its own
    // full time: still there after 40 frames, gone after 65.
    fan.reactToPoint(Giocatore::ROSSO);
    runFrames(40);
    EXPECT_EQ(fan.joyAndGloom(), Vec2(0, 1));
    runFrames(25);
    EXPECT_EQ(fan.joyAndGloom(), Vec2::zero());
}

}  // namespace
}  // namespace brenvale
