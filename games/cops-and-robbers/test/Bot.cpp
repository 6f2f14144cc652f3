#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <cmath>

#include "games/cops-and-robbers/ControllerGuardieLadri.h"
#include "games/cops-and-robbers/PersonaggioGuardieLadri.h"
#include "games/cops-and-robbers/layout.h"

namespace brenvale::cops_and_robbers {
namespace {

/// World units: a guard nearer than this is run from, and walls and obstacles nearer than this are kept off.
constexpr float kFleeDistance = 4.5F;
constexpr float kWallMargin = 1.6F;
constexpr float kObstacleMargin = 1.1F;
/// Seconds of the thief's motion that a guard allows for.
constexpr float kLead = 0.35F;

/// As thief: makes for the nearest money, runs from a guard that comes near and slips sideways out of the
/// beam. As guard: runs at the thief with a little lead, so that the torch, which points where it runs,
/// lights it up. It steers round pillars and keeps off the walls.
class CopsAndRobbersBot final : public Bot {
    struct View {
        Vec2 me;
        Mover rival;
        Vec2 beamAxis;
        bool lit = false;
        std::vector<Vec2> money;
    };

    Routine play() override {
        while (true) {
            if (!match().canTap) {
                finger().lift();
                co_await nextFrame();
                continue;
            }
            view_ = sight_.see(look());
            untilRethink_ -= Time::delta();
            if (untilRethink_ <= 0) {
                untilRethink_ = random().range(0.12F, 0.3F);
                wobble_ = random().range(-0.35F, 0.35F);
            }
            holdStick(ownStick(), steer(me().IsLadro() ? thief() : guard()));
            co_await nextFrame();
        }
    }

    static const ControllerGuardieLadri& match() { return game<ControllerGuardieLadri>(); }
    const PersonaggioGuardieLadri& me() const {
        return *mine(match().personaggioRosso, match().personaggioBlu);
    }
    const PersonaggioGuardieLadri& rival() const {
        return *rivals(match().personaggioRosso, match().personaggioBlu);
    }

    View look() const {
        View view{.me = me().node().position().xy(),
                  .rival = {rival().node().position().xy(), rival().personaggio->body->velocity()},
                  .beamAxis = rival().fascioLuce->up().xy(),
                  .lit = me().isColpitoDalFascio && !me().isInOmbra};
        for (const Ref<PoolSystem>& pool : {match().poolBanconote, match().poolMonete}) {
            for (const Ref<Node>& copy : pool->oggettiPool) {
                if (copy && copy->isActive() && copy->localScale().x > 0.5F)
                    view.money.push_back(copy->position().xy());
            }
        }
        return view;
    }

    Vec2 thief() const {
        const Vec2 here = me().node().position().xy();
        const Vec2 guard = view_.rival.after(kReactionTime);
        Vec2 way;
        const auto nearest = std::ranges::min_element(view_.money, {}, [&](Vec2 place) {
            return distance(place, here) + 0.3F * distance(place, guard);
        });
        if (nearest != view_.money.end()) way = (*nearest - here).normalized();
        const Vec2 away = here - guard;
        if (away.length() < kFleeDistance)
            way = way * 0.3F + away.normalized() * (kFleeDistance / away.length());
        if (view_.lit) {
            const Vec2 side{-view_.beamAxis.y, view_.beamAxis.x};
            const float across = dot(here - guard, side) >= 0 ? 1 : -1;
            way = side * across * 1.5F + away.normalized() * 0.5F;
        }
        return way;
    }

    Vec2 guard() const {
        const Vec2 here = me().node().position().xy();
        const Vec2 target = view_.rival.after(kReactionTime + kLead);
        const Vec2 way = (target - here).normalized();
        return Vec2{way.x * std::cos(wobble_) - way.y * std::sin(wobble_),
                    way.x * std::sin(wobble_) + way.y * std::cos(wobble_)};
    }

    Vec2 steer(Vec2 way) const {
        const Vec2 here = me().node().position().xy();
        Vec2 push;
        if (here.x > kHalfHall.x - kWallMargin) push.x -= 1;
        if (here.x < kWallMargin - kHalfHall.x) push.x += 1;
        if (here.y > kHalfHall.y - kWallMargin) push.y -= 1;
        if (here.y < kWallMargin - kHalfHall.y) push.y += 1;
        for (const Obstacle& obstacle : kObstacles) {
            const Vec2 off = here - obstacle.centre;
            const float gap = off.length() - obstacle.radius - kCharacterRadius;
            if (gap > kObstacleMargin || dot(way, off) > 0) continue;
            const Vec2 round{-off.y, off.x};
            push += round.normalized() * (dot(round, way) >= 0 ? 1.F : -1.F);
        }
        const Vec2 total = way + push;
        return total.length() < 0.05F ? Vec2::zero() : total.normalized();
    }

    Sight<View> sight_;
    View view_;
    float untilRethink_ = 0;
    float wobble_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<CopsAndRobbersBot>();
}

}  // namespace brenvale::cops_and_robbers
