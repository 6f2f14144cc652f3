#include "tools/driver/bots/Bot.h"

#include "games/diamond-heist/ControllerDiamante.h"
#include "games/diamond-heist/ManoDiamante.h"
#include "games/diamond-heist/layout.h"

namespace brenvale::diamond_heist {
namespace {

/// Once in this many waits, the bot loses its nerve and strikes before the case moves.
constexpr int kJumpsTheGunOneIn = 10;
/// Seconds into the wait at which a nervous strike comes, the soonest and the latest.
constexpr Vec2 kNervousStrike{0.6F, 4};

/// Watches the case, and presses its own half as soon as it sees the glass slide; now and then it cannot
/// wait and strikes the glass.
class DiamondHeistBot final : public Bot {
    static ControllerDiamante& match() { return game<ControllerDiamante>(); }
    static bool waiting() { return match().canTap && !match().isTecaAlzata; }
    static bool open() { return match().canTap && match().isTecaAlzata && !match().diamantePreso; }

    bool ready() const {
        const ManoDiamante& hand = *mine(match().manoRossa, match().manoBlu);
        return !hand.isPrendendo && !hand.isRitornando;
    }

    Routine strike() {
        const float across = random().range(-kField.x, kField.x) / 4;
        co_await tap(onScreen(Vec3{across, kHandHomeY * ahead(), 0}));
    }

    Routine play() override {
        while (true) {
            co_await until([] { return waiting() || open(); });
            if (waiting() && random().range(0, kJumpsTheGunOneIn) == 0) {
                const float nerve = random().range(kNervousStrike.x, kNervousStrike.y);
                float waited = 0;
                co_await until([&waited, nerve] {
                    waited += Time::realDelta();
                    return !waiting() || waited >= nerve;
                });
                if (waiting()) {
                    co_await strike();
                    continue;
                }
            }
            co_await until([] { return open(); });
            co_await react();
            // A hand still on its way home from the glass ignores the press, so press again once it is back.
            while (open()) {
                if (ready()) co_await strike();
                co_await nextFrame();
            }
        }
    }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<DiamondHeistBot>();
}

}  // namespace brenvale::diamond_heist
