#include "tools/driver/bots/Bot.h"

#include <cmath>

#include "games/fireworks/ControllerFireworks.h"
#include "games/fireworks/GirandolaRazzi.h"
#include "games/fireworks/Razzo.h"
#include "games/fireworks/layout.h"

namespace brenvale::fireworks {
namespace {

/// Degrees: how near straight ahead the bot lets go, and how far its timing strays from shot to shot.
constexpr float kWindow = 9;
constexpr float kStray = 24;
/// Seconds from the decision to the finger landing.
constexpr float kTapLag = 0.02F;

/// The angle from `a` to `b` about z, in degrees within -180..180.
float angleBetween(Vec3 a, Vec3 b) {
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 180 / 3.14159265F;
}

float wrapped(float degrees) {
    return std::remainder(degrees, 360.0F);
}

/// Watches its rocket go round and taps its half as it is about to point at the rival's wall, reckoning
/// with its own late sight of the wheel. Each shot it aims a little off, as a person would.
class FireworksBot final : public Bot {
    struct View {
        bool ready = false;
        /// Degrees from the rocket's heading to straight ahead, and the wheel's speed in degrees a second.
        float offset = 0;
        float speed = 0;
    };

    Routine play() override {
        float stray = random().range(-kStray, kStray);
        while (true) {
            const View& seen = sight_.see(look());
            if (seen.ready && game<ControllerFireworks>().canTap) {
                const float ahead = wrapped(seen.offset + seen.speed * (kReactionTime + kTapLag) + stray);
                if (std::abs(ahead) < kWindow) {
                    co_await tap(onScreen(Vec3{0, -4 * this->ahead(), 0}));
                    stray = random().range(-kStray, kStray);
                    continue;
                }
            }
            co_await nextFrame();
        }
    }

    const GirandolaRazzi& wheel() const {
        const ControllerFireworks& match = game<ControllerFireworks>();
        return *mine(match.girandolaRossa, match.girandolaBlu);
    }

    View look() const {
        const GirandolaRazzi& own = wheel();
        return {own.isRazzoDisponibile, angleBetween(own.node().up(), own.razzo->node().up()),
                own.velocitaGirandola};
    }

    Sight<View> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<FireworksBot>();
}

}  // namespace brenvale::fireworks
