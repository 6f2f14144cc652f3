#include "tools/driver/bots/Bot.h"

#include "games/pinball/ControllerPinball.h"
#include "games/pinball/layout.h"

namespace brenvale::pinball {
namespace {

constexpr Vec2 kThumb{4.1F, -9.1F};
constexpr float kHoldSeconds = 0.2F;
/// How early or late a press may come, in seconds.
constexpr float kTimingError = 0.035F;
/// The time that a flipper needs to get going.
constexpr float kSwingLead = 0.035F;
/// It swings at a ball that is this close above a flipper.
constexpr float kReach = 0.3F;

/// Keeps a thumb over each button, and flips when the ball should be on the flipper. It thinks as red would:
/// its own end is at the bottom.
class PinballBot final : public Bot {
    Routine play() override {
        finger(0).moveTo(onScreen(kThumb.withX(-kThumb.x) * ahead()));
        finger(1).moveTo(onScreen(kThumb * ahead()));
        while (true) {
            const Vec2 ball = foresee(watchBall(), kReactionTime + kSwingLead + timingError_);
            if (std::abs(ball.x) < sweetSpot_ && heightOverSlope(ball) < kReach)
                co_await flip(ball.x > 0 ? 1 : 0);
            co_await nextFrame();
        }
    }

    Mover watchBall() {
        const Body2D& body = *game<ControllerPinball>().pallina;
        return sight_.see(asRed(body));
    }

    /// A ramp and its lowered flipper make roughly one slope.
    static Vec2 slopeNormal(Vec2 ball) { return rotated(Vec2::up(), sign(ball.x) * (kFlipperTilt + 6)); }

    static float heightOverSlope(Vec2 ball) {
        return dot(ball - kRampFoot.withX(sign(ball.x) * kRampFoot.x), slopeNormal(ball)) - kBallRadius;
    }

    /// It allows for falling and for rolling down a slope, but not for bounces.
    static Vec2 foresee(Mover ball, float seconds) {
        constexpr int kSteps = 16;
        const float step = seconds / kSteps;
        for (int i = 0; i < kSteps; ++i) {
            ball.velocity += kGravity * 2 * step;
            ball.position += ball.velocity * step;
            const Vec2 normal = slopeNormal(ball.position);
            if (heightOverSlope(ball.position) < 0 && dot(ball.velocity, normal) < 0)
                ball.velocity -= project(ball.velocity, normal);
        }
        return ball.position;
    }

    Routine flip(int thumb) {
        finger(thumb).press();
        for (float time = 0; time < kHoldSeconds; time += Time::delta()) {
            co_await nextFrame();
            watchBall();
        }
        finger(thumb).lift();
        timingError_ = random().range(-kTimingError, kTimingError);
        sweetSpot_ = random().range(1.3F, 1.8F);
    }

    Sight<Mover> sight_;
    float timingError_ = 0;
    /// How near the middle it lets the ball roll before the next shot.
    float sweetSpot_ = 1.5F;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<PinballBot>();
}

}  // namespace brenvale::pinball
