#include "tools/driver/bots/Bot.h"

#include <cmath>

#include "games/air-hockey/HockeyPaddle.h"
#include "games/air-hockey/layout.h"

namespace brenvale::air_hockey {
namespace {

constexpr float kGuardLine = -7.8F;
constexpr float kSlowEnoughToHit = 9;
constexpr float kStrikeSeconds = 0.22F;
constexpr float kContact = kPaddleRadius + kPuckRadius;

/// Guards its goal against a fast puck, and gets behind a slow one to shoot. It thinks as red would: its own
/// goal is at the bottom.
class HockeyBot final : public Bot {
    Routine play() override {
        co_await pressAt(toScreen({0, kGuardLine}));
        while (true) {
            const Mover puck = watchPuck();
            if (puck.position.y < 0 && puck.velocity.length() < kSlowEnoughToHit) {
                if (lineUp(puck.position)) co_await strike(puck.after(0.1F));
            } else {
                guard(puck);
            }
            co_await nextFrame();
        }
    }

    /// Where the puck should be by now, going by what was seen a moment ago.
    Mover watchPuck() {
        const Body2D& body = *game<ControllerHockey>().puck->get<Body2D>();
        const Mover seen = sight_.see(asRed(body));
        const Vec2 guess = seen.after(kReactionTime);
        return {{offTheRails(guess.x), guess.y}, seen.velocity};
    }

    static float offTheRails(float x) {
        const float reach = kHalfTable.x - kPuckRadius;
        return pingPong(x + reach, 2 * reach) - reach;
    }

    void guard(const Mover& puck) {
        const bool incoming = puck.velocity.y < -1 && puck.position.y > kGuardLine;
        const float eta = incoming ? (kGuardLine + kContact - puck.position.y) / puck.velocity.y : 0;
        const float x = offTheRails(puck.position.x + puck.velocity.x * eta);
        finger().moveTo(toScreen({clamp(incoming ? x : x / 3, -kHalfGoal, kHalfGoal), kGuardLine}));
    }

    /// Heads for the spot behind the puck, round it if need be; true on arriving.
    bool lineUp(Vec2 puck) {
        Vec2 spot = puck - (aim_ - puck).normalized() * (kContact + 0.5F);
        const bool isAheadOfPuck = paddle().y > puck.y;
        if (isAheadOfPuck && std::abs(paddle().x - puck.x) < kContact)
            spot = {puck.x - sign(puck.x) * (kContact + 0.4F), paddle().y};
        else if (isAheadOfPuck)
            spot.x = paddle().x;
        const bool isThere = finger().isNear(toScreen(spot));
        finger().moveTo(toScreen(spot));
        const bool isOnTheBackRail = puck.y < -kHalfTable.y + kContact + kPuckRadius;
        return isThere && (!isAheadOfPuck || isOnTheBackRail);
    }

    Routine strike(Vec2 puck) {
        finger().moveTo(toScreen(puck + (puck - paddle()).normalized() * kContact),
                        random().range(1.F, 1.8F));
        for (float time = 0; time < kStrikeSeconds; time += Time::delta()) {
            watchPuck();
            co_await nextFrame();
        }
        // Backing off keeps two players from wedging the puck between them.
        for (float time = random().range(0.1F, 0.4F); time > 0; time -= Time::delta()) {
            guard(watchPuck());
            co_await nextFrame();
        }
        // Straight at the goal, or off either rail.
        const float bank = static_cast<float>(random().range(-1, 2)) * 2 * (kHalfTable.x - kPuckRadius);
        aim_.x = bank + random().range(-kHalfGoal, kHalfGoal) / 2;
    }

    Vec2 paddle() const {
        const ControllerHockey& match = game<ControllerHockey>();
        return mine(match.paddleRosso, match.paddleBlu)->node().position().xy() * ahead();
    }

    /// The finger keeps to its own half, out of the other player's way.
    Vec2 toScreen(Vec2 point) const { return onScreen(Vec2{point.x, std::min(point.y, -0.6F)} * ahead()); }

    Sight<Mover> sight_;
    Vec2 aim_{0, kHalfTable.y};
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<HockeyBot>();
}

}  // namespace brenvale::air_hockey
