#include "tools/driver/bots/Bot.h"

#include <algorithm>

#include "games/sumo/ControllerSumo.h"
#include "games/sumo/layout.h"

namespace brenvale::sumo {
namespace {

/// Taps a second, at the slowest and the fastest that a person keeps up with two fingers.
constexpr float kSlowestTempo = 3;
constexpr float kFastestTempo = 9;
/// Seconds for which one tempo lasts.
constexpr float kShortestSpell = 1.5F;
constexpr float kLongestSpell = 3.5F;

/// Drums with two fingers in turn, sometimes faster and sometimes slower, as hands tire and recover.
class SumoBot final : public Bot {
    Routine play() override {
        int hand = 0;
        while (true) {
            const float tempo = random().range(kSlowestTempo, kFastestTempo);
            for (float spell = random().range(kShortestSpell, kLongestSpell); spell > 0; spell -= 1 / tempo) {
                if (!game<ControllerSumo>().canTap) {
                    co_await nextFrame();
                    continue;
                }
                const Vec2 drum{static_cast<float>(hand) - 0.5F, kButtonPlace.y};
                co_await tap(onScreen(drum * ahead()), hand);
                hand = 1 - hand;
                co_await seconds(std::max(0.F, 1 / tempo - kTapSeconds));
            }
        }
    }

    /// How long a tap itself takes: down, held and up.
    static constexpr float kTapSeconds = 0.11F;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<SumoBot>();
}

}  // namespace brenvale::sumo
