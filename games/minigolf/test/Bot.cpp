#include "tools/driver/bots/Bot.h"

#include <cmath>

#include "games/minigolf/ControllerMinigolf.h"
#include "games/minigolf/test/ShotTracer.h"
#include "tools/driver/bots/BotScreen.h"

namespace brenvale::minigolf {
namespace {

/// Degrees between the lines that the bot tries.
constexpr float kAngleStep = 0.5F;
/// How far it likes to pull, in world units.
constexpr float kPull = 4.5F;
/// Its hand's unsteadiness, in degrees: the spread of a sum of three even draws.
constexpr float kWobble = 0.9F;
constexpr float kScreenMargin = 0.03F;

/// Looks for the lines that drop, bounces and all, takes the middle of the widest, and pulls back along it
/// with a slightly unsteady hand.
class MinigolfBot final : public Bot {
    struct Line {
        float angle = 0;
        /// Degrees of neighbouring lines that also drop; below 0, how far the best miss passes.
        float merit = -kInfinity;
    };

    Routine play() override {
        while (true) {
            while (!isMyShot()) co_await nextFrame();
            co_await realSeconds(random().range(0.5F, 1.1F));
            if (!isMyShot()) continue;
            co_await putt(choose());
        }
    }

    static const ControllerMinigolf& match() { return game<ControllerMinigolf>(); }
    static Vec2 ball() { return match().pallinaTrans->position().xy(); }
    bool isMyShot() const {
        const ControllerMinigolf& golf = match();
        return golf.turno == side() && golf.canTap && !golf.isCambiandoTurno && !golf.IsTiroInCorso() &&
               golf.touchablePallina->isEnabled();
    }

    static Vec2 heading(float degrees) {
        const float radians = degrees * kPi / 180;
        return {std::cos(radians), std::sin(radians)};
    }

    static ShotTrace follow(float degrees, float pull) {
        const ControllerMinigolf& golf = match();
        return traceShot(ball(), heading(degrees), pull * golf.modificatorePotenza,
                         golf.buca->position().xy(), golf.rimbalziPrimaDiFermarsi, golf.tempoFrenata,
                         ControllerMinigolf::kDragFrenata);
    }

    Line choose() {
        Line best;
        float start = 0;
        bool isDropping = false;
        float nearest = kInfinity;
        for (float angle = 0; angle <= 360 + kAngleStep / 2; angle += kAngleStep) {
            const ShotTrace trace = follow(angle, kPull);
            if (trace.holes && !isDropping) start = angle;
            if (!trace.holes && isDropping) {
                const float width = angle - start;
                if (width > best.merit) best = {(start + angle - kAngleStep) / 2, width};
            }
            if (!trace.holes && best.merit < 0 && -trace.nearest > best.merit) best = {angle, -trace.nearest};
            nearest = std::min(nearest, trace.nearest);
            isDropping = trace.holes;
        }
        return best;
    }

    float wobble() {
        // One draw a statement: a compiler may work out the operands of one expression in either order.
        float sum = 0;
        for (int draw = 0; draw < 3; ++draw) sum += random().range(-kWobble, kWobble);
        return sum;
    }

    Routine putt(Line line) {
        const Vec2 direction = heading(line.angle + wobble());
        float pull = kPull * random().range(0.9F, 1.1F);
        while (pull > 1.2F && !isOnGlass(onScreen(Vec3{ball() - direction * pull, 0}))) pull -= 0.25F;
        co_await pressAt(onScreen(Vec3{ball(), 0}));
        co_await slideTo(onScreen(Vec3{ball() - direction * pull, 0}), random().range(0.35F, 0.6F));
        co_await react();
        finger().lift();
        co_await react();
    }

    static bool isOnGlass(Vec2 pixel) {
        const Vec2 room = BotScreen::size() - pixel;
        return std::min({pixel.x, pixel.y, room.x, room.y}) > kScreenMargin * BotScreen::size().x;
    }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<MinigolfBot>();
}

}  // namespace brenvale::minigolf
