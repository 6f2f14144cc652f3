#include "tools/driver/bots/Bot.h"

#include "games/sample-game/ControllerSampleGame.h"
#include "games/sample-game/layout.h"

namespace brenvale::sample_game {
namespace {

/// Taps its own half once the lamp is lit, after a person's pause, anywhere across its pad.
class SampleGameBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await until([] { return game<ControllerSampleGame>().accesa; });
            co_await react();
            const float across = random().range(-kField.x, kField.x) / 4;
            co_await tap(onScreen(Vec3{across, kPad.y * ahead(), 0}));
            co_await until([] { return !game<ControllerSampleGame>().accesa; });
        }
    }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<SampleGameBot>();
}

}  // namespace brenvale::sample_game
