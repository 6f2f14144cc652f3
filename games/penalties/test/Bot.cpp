#include "tools/driver/bots/Bot.h"

#include <cmath>

#include "games/penalties/ControllerRigori.h"
#include "games/penalties/layout.h"

namespace brenvale::penalties {
namespace {

/// World units of a shot's swipe, and its seconds.
constexpr float kShotLength = 6;
constexpr Vec2 kShotSeconds{0.12F, 0.2F};
/// The sideways share of a swipe at each of the three targets, and how far a hurried one may stray.
constexpr float kSideAim = 0.5F;
constexpr float kAimSpread = 0.28F;
/// How far the ball must drift sideways before the keeper trusts where it is going, in world units.
constexpr float kDriftToRead = 0.7F;
/// A keeper sometimes guesses: the chance that it commits before the shot.
constexpr float kGuessChance = 0.15F;
constexpr float kDiveSwipe = 3;
constexpr float kDiveSeconds = 0.1F;

/// Shoots at a side or the middle with a hurried swipe, and keeps by watching which way the ball drifts.
class PenaltiesBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await until([] { return game<ControllerRigori>().canTap; });
            const ControllerRigori& match = game<ControllerRigori>();
            if (match.turno == side())
                co_await shoot();
            else
                co_await keep();
            co_await until([] { return !game<ControllerRigori>().canTap; });
        }
    }

    Routine shoot() {
        co_await react();
        co_await realSeconds(random().range(0.1F, 0.6F));
        // One draw a statement: a compiler may work out the operands of one expression in either order.
        const auto lane = static_cast<float>(random().range(-1, 2));
        const float aim = lane * kSideAim + random().range(-kAimSpread, kAimSpread);
        const Vec2 way = Vec2{aim, std::sqrt(std::max(0.F, 1 - aim * aim))} * kShotLength;
        const Vec3 from = Vec3(kSpot + Vec2{0, -1.5F});
        co_await swipe(onScreen(from), onScreen(from + Vec3(way)),
                       random().range(kShotSeconds.x, kShotSeconds.y));
    }

    Routine keep() {
        const ControllerRigori& match = game<ControllerRigori>();
        if (random().value() < kGuessChance) {
            co_await realSeconds(random().range(0.3F, 1.2F));
            if (!match.pallaLanciata) co_await dive(random().value() < 0.5F ? -1 : 1);
        }
        co_await until([&match] { return match.pallaLanciata || !match.canTap; });
        while (match.isLaunching) {
            const float drift = sight_.see(match.palla->position()).x;
            if (std::abs(drift) > kDriftToRead) {
                const float way = sign(drift);
                const float place = match.portiere->position().x;
                if (!match.isDiving && way * place < kKeeperStep / 2) co_await dive(way);
                break;
            }
            co_await nextFrame();
        }
    }

    /// A sideways swipe in the keeper's half: `way` is +1 for the world's +x.
    Routine dive(float way) {
        const Vec3 from = Vec3(kKeeperHome + Vec2{0, -4});
        co_await swipe(onScreen(from), onScreen(from + Vec3{way * kDiveSwipe, 0, 0}), kDiveSeconds);
    }

    Sight<Vec3> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<PenaltiesBot>();
}

}  // namespace brenvale::penalties
