#include "tools/driver/bots/Bot.h"

#include <optional>
#include <vector>

#include "app/content/kit/poolOf.h"
#include "games/fishing/Pesce.h"
#include "games/fishing/layout.h"

namespace brenvale::fishing {
namespace {

constexpr Vec2 kThumbRest{0, -9};
constexpr float kSwipeLength = 3;
constexpr float kSwipeSeconds = 0.12F;
constexpr float kSecondsToLand = 0.9F;  // From seeing a fish to the hook being in the water.
constexpr int kWidestCast = 40;         // Degrees.
constexpr float kPatience = 2.5F;

/// Casts ahead of the fish, waits a little for a bite, and reels in. It thinks as red would: its own shore is
/// at the bottom.
class FishingBot final : public Bot {
    Routine play() override {
        while (true) {
            const std::optional<Vec2> aim = bestCast();
            co_await react();
            if (aim) {
                co_await swipe(toScreen(kThumbRest), toScreen(kThumbRest + *aim * kSwipeLength),
                               kSwipeSeconds);
                co_await awaitBite();
                co_await reelIn();
            }
        }
    }

    /// The direction that lands the hook nearest to where a fish is heading; none with no fish in range.
    std::optional<Vec2> bestCast() {
        std::optional<Vec2> best;
        float nearest = kLureRadius;
        for (const Ref<Pesce> fish : swimming()) {
            const Node& node = fish->node();
            const Vec2 expected =
                (node.position() + node.up() * fish->velocitaIdle * kSecondsToLand).xy() * ahead();
            for (int degrees = -kWidestCast; degrees <= kWidestCast; degrees += 10) {
                const Vec2 aim = rotated(Vec2::up(), static_cast<float>(degrees));
                const float miss = distance(hook() + aim * rod().potenzaLancio, expected);
                if (miss >= nearest) continue;
                nearest = miss;
                best = aim;
            }
        }
        return best;
    }

    Routine awaitBite() {
        for (float waited = 0; waited < kPatience && !hasBite(); waited += Time::delta())
            co_await nextFrame();
        co_await react();
    }

    Routine reelIn() {
        co_await pressAt(toScreen(kThumbRest));
        while (hook().y > -kRestLine) co_await nextFrame();
        finger().lift();
    }

    bool hasBite() const {
        for (const Ref<Pesce> fish : swimming()) {
            if (fish->isAmmaliato && fish->ammaliatore == side() && hook().y > -kNetLine) return true;
        }
        return false;
    }

    static std::vector<Ref<Pesce>> swimming() {
        auto found = activeIn<Pesce>(*game<ControllerFishing>().poolPesci);
        std::erase_if(found, [](Ref<Pesce> fish) { return fish->isPescato; });
        return found;
    }

    const CannaDaPesca& rod() const {
        const ControllerFishing& match = game<ControllerFishing>();
        return *mine(match.cannaRossa, match.cannaBlu);
    }
    Vec2 hook() const { return rod().amo->position().xy() * ahead(); }
    Vec2 toScreen(Vec2 point) const { return onScreen(point * ahead()); }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<FishingBot>();
}

}  // namespace brenvale::fishing
