#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <vector>

#include "VelmoFramework/Scripts/foundations/PoolSystem.h"
#include "games/bombards/Bombarda.h"
#include "games/bombards/ControllerBombarda.h"
#include "games/bombards/layout.h"

namespace brenvale::bombards {
namespace {

/// An enemy soldier as the bot saw it: where, and how fast it walks along y.
struct Seen {
    Vec3 place;
    float speed = 0;
};

/// Watches the enemy soldiers, and presses when its swinging barrel points where one of them will be as the
/// ball lands; then holds for as long as that distance asks, a little off as a person is, and lets go.
class BombardsBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await nextFrame();
            const ControllerBombarda& match = game<ControllerBombarda>();
            const std::vector<Seen> enemies = sight_.see(look(match));
            if (!match.canTap) continue;
            const Bombarda& own = *mine(match.giocatoreRosso, match.giocatoreBlu);
            if (own.isSparando) continue;
            const std::optional<float> charge = chargeFor(own, enemies);
            if (!charge) continue;

            co_await pressAt(onScreen({0, -kFieldEdge / 2 * ahead(), 0}));
            co_await seconds(*charge / own.velocitaRiempimentoCannone *
                             random().range(1 - kHoldError, 1 + kHoldError));
            finger().lift();
            co_await seconds(kRest);
        }
    }

    /// Every enemy soldier on the field, with its speed from the last look.
    std::vector<Seen> look(const ControllerBombarda& match) {
        const Bombarda& enemy = *rivals(match.giocatoreRosso, match.giocatoreBlu);
        std::vector<Seen> now;
        std::vector<Vec3> places;
        for (const Ref<Node>& soldier : enemy.poolSoldati->oggettiPool) {
            places.push_back(soldier && soldier->isActive() ? soldier->position() : Vec3{0, 0, kGone});
        }
        const float step = std::max(Time::delta(), 1e-4F);
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (places[i].z == kGone) continue;
            const bool known = i < last_.size() && last_[i].z != kGone;
            now.push_back({places[i], known ? (places[i].y - last_[i].y) / step : 0});
        }
        last_ = places;
        return now;
    }

    /// The charge that lands a ball on a soldier along the barrel as it points now, deepest soldier first.
    static std::optional<float> chargeFor(const Bombarda& own, std::vector<Seen> enemies) {
        const float toFar = own.BordoLontano() > own.BordoProprio() ? 1.F : -1.F;
        std::ranges::sort(enemies, {}, [toFar](const Seen& seen) { return seen.place.y * toFar; });
        const Vec3 muzzle = own.boccaCannone->position();
        const Vec3 along = own.boccaCannone->up();
        for (const Seen& enemy : enemies) {
            if ((enemy.place.y - own.BordoLontano()) * toFar > 0.2F) continue;  // Still in its gate.
            // Where it will be when the ball comes down, found by refining the guess twice.
            Vec3 there = enemy.place;
            float charge = 0;
            for (int pass = 0; pass < 2; ++pass) {
                charge = clamp01(inverseLerp(own.BordoProprio(), own.BordoLontano(), there.y));
                const float flight =
                    charge / own.velocitaRiempimentoCannone + own.velocitaPalla + kReactionTime;
                there.y = enemy.place.y + enemy.speed * flight;
            }
            const Vec3 to = there - muzzle;
            const float across = to.x * along.y - to.y * along.x;
            if (std::abs(across) < kLinedUp && dot(to, along) > 0) return charge;
        }
        return std::nullopt;
    }

    /// Marks a pooled soldier that is not out.
    static constexpr float kGone = 1e6F;
    /// World units off the barrel's line at which it counts as pointing at a soldier.
    static constexpr float kLinedUp = 0.7F;
    /// The share by which its hold may be too short or too long.
    static constexpr float kHoldError = 0.3F;
    /// Seconds before it looks for the next soldier.
    static constexpr float kRest = 1.2F;

    Sight<std::vector<Seen>> sight_;
    std::vector<Vec3> last_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<BombardsBot>();
}

}  // namespace brenvale::bombards
