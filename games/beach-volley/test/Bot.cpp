#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <cmath>

#include "games/beach-volley/ControllerCrabbyVolley.h"
#include "games/beach-volley/Granchio.h"
#include "games/beach-volley/PallaVolley.h"
#include "games/beach-volley/layout.h"

namespace brenvale::beach_volley {
namespace {

/// World units from the middle of the court that the bot waits at, as red sees it.
constexpr Vec2 kHome{0, -8.5F};
/// How far ahead of the crab the finger leads while it bends a shot.
constexpr float kLead = 3;

/// Gets under every ball that comes over, walks up to serve, and bends its own shots away from the other
/// crab. It thinks as red would, with its own court at the bottom.
class VolleyBot final : public Bot {
    struct Beach {
        Vec2 ball;
        Vec2 landing;
        Vec2 rival;
        bool fresh = false;
        bool mineLast = false;
    };

    Routine play() override {
        co_await pressAt(toScreen(kHome));
        while (true) {
            const Beach beach = watch();
            if (beach.fresh && beach.ball.y < 0) {
                finger().moveTo(toScreen(beach.ball));
            } else if (beach.fresh || !beach.mineLast) {
                finger().moveTo(toScreen(beach.landing));
            } else {
                co_await bend(beach);
            }
            co_await nextFrame();
        }
    }

    /// Leads the crab sideways, away from the rival, while the shot can still be bent, then goes home.
    Routine bend(Beach beach) {
        const float away = beach.landing.x > beach.rival.x ? 1.F : -1.F;
        const float bold = random().range(0.4F, 1.F);
        const Vec2 push{away * bold, random().range(-0.5F, 0.8F)};
        for (float time = random().range(0.2F, 0.45F); time > 0 && watch().mineLast; time -= Time::delta()) {
            finger().moveTo(toScreen(crab() + push.normalized() * kLead));
            co_await nextFrame();
        }
        while (watch().mineLast && !watch().fresh) {
            finger().moveTo(toScreen(kHome));
            co_await nextFrame();
        }
    }

    Beach watch() {
        const ControllerCrabbyVolley& match = game<ControllerCrabbyVolley>();
        const PallaVolley& ball = *match.scriptPalla;
        const Granchio& rival = *rivals(match.granchioRosso, match.granchioBlu);
        Beach present{.ball = asRed(match.palla->position().xy()),
                      .landing = asRed(match.posizioneArrivo->position().xy()),
                      .rival = asRed(rival.node().position().xy()),
                      .fresh = ball.vergine,
                      .mineLast = ball.ultimoGiocatoreCheHaColpito == side() && !ball.vergine};
        return sight_.see(present);
    }

    Vec2 crab() const {
        const ControllerCrabbyVolley& match = game<ControllerCrabbyVolley>();
        return asRed(mine(match.granchioRosso, match.granchioBlu)->node().position().xy());
    }

    Vec2 asRed(Vec2 point) const { return point * ahead(); }

    /// The finger keeps to its own half, out of the other player's way.
    Vec2 toScreen(Vec2 point) const { return onScreen(Vec2{point.x, std::min(point.y, -0.8F)} * ahead()); }

    Sight<Beach> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<VolleyBot>();
}

}  // namespace brenvale::beach_volley
