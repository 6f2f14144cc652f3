#include "tools/driver/bots/Bot.h"

#include "games/bowling/ControllerBowling.h"
#include "games/bowling/layout.h"

namespace brenvale::bowling {
namespace {

constexpr float kPocket = 0.35F;
constexpr float kFollowThrough = kThrowLine + 2;
/// A quick push is never quite straight: how far to one side it may end, in world units.
constexpr float kSlant = 0.9F;

/// Lines the ball up with the pocket, or with the pins that are left, and pushes it straight.
class BowlingBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await until([this] { return isMyThrow(); });
            co_await react();
            const float x = line();
            co_await pressAt(onScreen({0, 0, 0}));
            co_await slideTo(onScreen({x, 0, 0}), 0.25F);
            co_await realSeconds(0.3F);
            const Vec2 end = onScreen({x + random().range(-kSlant, kSlant), 0, kFollowThrough});
            co_await slideTo(end, random().range(0.14F, 0.24F));
            finger().lift();
        }
    }

    bool isMyThrow() const {
        const ControllerBowling& match = game<ControllerBowling>();
        return match.canTap && !match.pallaLanciata && match.turno == side();
    }

    /// Between the front pin and the middle of those that stand.
    static float line() {
        const ControllerBowling& match = game<ControllerBowling>();
        const std::vector<std::size_t> standing = match.BirilliInPiedi();
        if (match.tiro == 0 || standing.empty()) return kPocket;
        const float front = match.birilli[standing.front()]->position().x;
        float middle = 0;
        for (const std::size_t pin : standing)
            middle += match.birilli[pin]->position().x / static_cast<float>(standing.size());
        return moveTowards(front, middle, kBallRadius);
    }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<BowlingBot>();
}

}  // namespace brenvale::bowling
