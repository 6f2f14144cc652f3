#include "tools/driver/bots/Bot.h"

#include <cmath>
#include <vector>

#include "app/content/kit/poolOf.h"
#include "games/pirates/ControllerPirati.h"
#include "games/pirates/NavePirata.h"
#include "games/pirates/PallaCannone.h"
#include "games/pirates/layout.h"

namespace brenvale::pirates {
namespace {

/// Where the finger rests, in red's half, in world units below the shield.
constexpr float kFingerBelowShield = 1.5F;

/// Keeps its finger down in its own half and slides it under the ball that will reach its shield first,
/// folding the ball's path off the walls. It thinks as red would: its own ship is at the bottom.
class PiratesBot final : public Bot {
    Routine play() override {
        co_await pressAt(toScreen(0));
        while (true) {
            const std::vector<Mover> balls = sight_.see(watchBalls());
            const float x = guard(balls);
            if (!finger().isDown()) co_await pressAt(toScreen(x));
            finger().moveTo(toScreen(x));
            co_await nextFrame();
        }
    }

    std::vector<Mover> watchBalls() const {
        std::vector<Mover> seen;
        for (const Ref<PallaCannone>& ball :
             activeIn<PallaCannone>(*game<ControllerPirati>().poolPalleCannone))
            seen.push_back(asRed(*ball->body));
        return seen;
    }

    static float offTheWalls(float x) {
        const float reach = kWallX - kBallRadius;
        return pingPong(x + reach, 2 * reach) - reach;
    }

    /// The x at which the soonest incoming ball crosses the shield's line, or the middle.
    float guard(const std::vector<Mover>& balls) {
        float soonest = 1e9F;
        float x = 0;
        for (const Mover& ball : balls) {
            const float seen = ball.position.y + ball.velocity.y * kReactionTime;
            if (ball.velocity.y > -0.1F || seen < kShieldY) continue;
            const float eta = (kShieldY + kShieldHalfDepth + kBallRadius - ball.position.y) / ball.velocity.y;
            if (eta >= soonest) continue;
            soonest = eta;
            x = offTheWalls(ball.position.x + ball.velocity.x * eta);
        }
        if (soonest > 1e8F) return 0;
        // Off the middle a little, to send the ball at an angle.
        return x + aim_;
    }

    Vec2 toScreen(float x) const {
        return onScreen(Vec3{Vec2{x, kShieldY - kFingerBelowShield} * ahead(), 0});
    }

    Sight<std::vector<Mover>> sight_;
    float aim_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<PiratesBot>();
}

}  // namespace brenvale::pirates
