#include "tools/driver/bots/Bot.h"

#include <cmath>

#include "games/shuriken/CannaBamboo.h"
#include "games/shuriken/ControllerShuriken.h"
#include "games/shuriken/Shuriken.h"
#include "games/shuriken/layout.h"

namespace brenvale::shuriken {
namespace {

/// World units a second below which the star, in the bot's half, is slow enough to take.
constexpr float kSlowEnough = 9;
/// Where the bot draws the star back to before a throw, as red sees it.
constexpr float kWindUpY = -5.2F;
/// World units of the flick, and its seconds; their ratio is about the throw's speed.
constexpr float kFlickLength = 4.2F;
constexpr float kFlickSeconds = 0.12F;
/// World units either way of its aim that a throw may stray.
constexpr float kAimSpread = 1.2F;
/// Seconds that the bot holds the drawn-back star still before the flick.
constexpr float kSteady = 0.25F;
/// Seconds ahead of where it last saw the star that the bot grabs.
constexpr float kLead = 0.05F;

/// Waits for the star to come to rest or come its way in its own half, takes it, draws it back and flings it
/// at one of the rival's standing canes. It thinks as red would: its own canes are at the bottom.
class ShurikenBot final : public Bot {
    Routine play() override {
        while (true) {
            const Mover star = watch();
            if (isReachable(star)) {
                co_await react();
                co_await pressAt(toScreen(watch().after(kLead)));
                co_await slideTo(toScreen({clampX(watch().position.x * 0.5F), kWindUpY}),
                                 random().range(0.2F, 0.4F));
                // Steadies, so that what it sees of the star is where the star now is.
                for (float wait = kSteady; wait > 0; wait -= Time::delta()) {
                    watch();
                    co_await nextFrame();
                }
                const Vec2 from = watch().position;
                const Vec2 way = (target() - from).normalized();
                co_await swipe(toScreen(from), toScreen(from + way * kFlickLength), kFlickSeconds);
                for (float wait = 0.4F; wait > 0; wait -= Time::delta()) {
                    watch();
                    co_await nextFrame();
                }
            }
            co_await nextFrame();
        }
    }

    Mover watch() {
        const Shuriken& star = *game<ControllerShuriken>().shuriken;
        return sight_.see(asRed(*star.myRigid));
    }

    /// In its own half and slow enough to take.
    static bool isReachable(const Mover& star) {
        return star.position.y < 0 && star.velocity.length() < kSlowEnough;
    }

    static float clampX(float x) {
        return std::clamp(x, -kHalfWidth + kStarRadius, kHalfWidth - kStarRadius);
    }

    /// A standing cane of the rival's, as red sees it; the middle of the far row if none is left.
    Vec2 target() {
        const ControllerShuriken& match = game<ControllerShuriken>();
        std::vector<Vec2> standing;
        for (const Ref<CannaBamboo>& cane : isRed() ? match.listaCanneBlu : match.listaCanneRosse)
            if (!cane->tagliata) standing.push_back(cane->node().position().xy() * ahead());
        const Ref<CannaBamboo> model = rivals(match.modelloCannaRossa, match.modelloCannaBlu);
        if (model && !model->tagliata) standing.push_back(model->node().position().xy() * ahead());
        if (standing.empty()) return {0, kCaneRow};
        const auto pick = static_cast<std::size_t>(random().range(0, static_cast<int>(standing.size())));
        const Vec2 cane = standing.at(std::min(pick, standing.size() - 1));
        // At the nearest point the star can reach, since its middle never gets to a cane by the wall.
        return {clampX(cane.x + random().range(-kAimSpread, kAimSpread)), cane.y};
    }

    Vec2 toScreen(Vec2 point) const { return onScreen(Vec3{point.x * ahead(), point.y * ahead(), 0}); }

    Sight<Mover> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<ShurikenBot>();
}

}  // namespace brenvale::shuriken
