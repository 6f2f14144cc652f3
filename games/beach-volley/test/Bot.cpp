#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <cmath>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "games/beach-volley/ControllerCrabbyVolley.h"
#include "games/beach-volley/Granchio.h"
#include "games/beach-volley/PallaVolley.h"
#include "games/beach-volley/layout.h"

namespace brenvale::beach_volley {
namespace {

/// World units from the middle of the court that the bot waits at, as red sees it.
constexpr Vec2 kHome{0, -9};
/// How far ahead of the crab the finger leads while it bends a shot.
constexpr float kLead = 3;
/// World units by which the bot misjudges where a shot will land at first; it sees better as the ball
/// comes down.
constexpr float kMisjudgement = 3;

/// Gets under every ball that comes over, walks up to serve, and bends its own shots away from the other
/// crab. It thinks as red would, with its own court at the bottom.
class VolleyBot final : public Bot {
    struct Beach {
        Vec2 ball;
        Vec2 landing;
        Vec2 rival;
        /// How much of its flight the ball has left, from 1 down to 0.
        float flightLeft = 0;
        int hits = 0;
        bool fresh = false;
        bool mineLast = false;
    };

    Routine play() override {
        co_await pressAt(toScreen(kHome));
        while (true) {
            const Beach beach = watch();
            if (beach.fresh) {
                finger().moveTo(toScreen(beach.ball.y < 0 ? beach.ball : kHome));
            } else if (!beach.mineLast) {
                finger().moveTo(toScreen(guess(beach)));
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
        for (float time = random().range(0.15F, 0.55F); time > 0 && watch().mineLast; time -= Time::delta()) {
            finger().moveTo(toScreen(crab() + push.normalized() * kLead));
            co_await nextFrame();
        }
        while (watch().mineLast && !watch().fresh) {
            finger().moveTo(toScreen(kHome));
            co_await nextFrame();
        }
    }

    /// Where the shot seems to be going, which is clearer the lower it gets.
    Vec2 guess(const Beach& beach) {
        if (beach.hits != hitsJudged_) {
            hitsJudged_ = beach.hits;
            misjudgement_ = random().insideUnitCircle() * kMisjudgement;
        }
        return beach.landing + misjudgement_ * beach.flightLeft;
    }

    Beach watch() {
        const ControllerCrabbyVolley& match = game<ControllerCrabbyVolley>();
        const PallaVolley& ball = *match.scriptPalla;
        const Granchio& rival = *rivals(match.granchioRosso, match.granchioBlu);
        Beach present{.ball = asRed(match.palla->position().xy()),
                      .landing = asRed(match.posizioneArrivo->position().xy()),
                      .rival = asRed(rival.node().position().xy()),
                      .flightLeft = VelmoTween::IsTweening(match.tweenTraiettoria)
                                        ? 1 - match.tweenTraiettoria->GetPercentualeProgresso()
                                        : 0,
                      .hits = match.rimbalzi,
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
    int hitsJudged_ = 0;
    Vec2 misjudgement_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<VolleyBot>();
}

}  // namespace brenvale::beach_volley
