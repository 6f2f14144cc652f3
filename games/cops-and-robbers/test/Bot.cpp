#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <cmath>

#include "games/cops-and-robbers/ControllerGuardieLadri.h"
#include "games/cops-and-robbers/PersonaggioGuardieLadri.h"
#include "games/cops-and-robbers/layout.h"

namespace brenvale::cops_and_robbers {
namespace {

/// World units: a guard nearer than this is run from, and walls and obstacles nearer than this are kept off.
constexpr float kFleeDistance = 6.5F;
constexpr int kHeadings = 16;
/// Seconds ahead that a thief weighs a heading by, in so many steps, and the gap to the guard that it counts
/// as safe, in world units.
constexpr float kHorizon = 1;
constexpr int kSteps = 4;
constexpr float kSafeGap = 5;
constexpr float kWallMargin = 1.6F;
constexpr float kObstacleMargin = 1.1F;
/// Radians either way by which a guard's run strays from the thief, as a thumb does.
constexpr float kWobble = 0.8F;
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
                wobble_ = random().range(-kWobble, kWobble);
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

    /// Weighs sixteen headings: toward the money, and by the narrowest gap that the guard would leave in the
    /// next second if it ran to cut it off, which sends a fast thief round the guard rather than into a
    /// corner.
    Vec2 thief() const {
        const Vec2 here = me().node().position().xy();
        const Vec2 guard = view_.rival.after(kReactionTime);
        const auto nearest = std::ranges::min_element(view_.money, {}, [&](Vec2 place) {
            return distance(place, here) - 0.8F * distance(place, guard);
        });
        const float danger = std::clamp((kFleeDistance - distance(here, guard)) / kFleeDistance, 0.F, 1.F);
        const float speed = me().personaggio->velocitaMassima;
        const float guardSpeed = rival().personaggio->velocitaMassima;
        Vec2 best;
        float bestWorth = -kInfinity;
        for (int i = 0; i < kHeadings; ++i) {
            const Vec2 heading = compassPoint(i, kHeadings);
            float gap = kInfinity;
            float worth = 0;
            for (int step = 1; step <= kSteps; ++step) {
                const float t = kHorizon * static_cast<float>(step) / kSteps;
                const Vec2 place = here + heading * speed * t;
                if (!isRoomy(place)) {
                    worth -= 2.F / static_cast<float>(step);
                    break;
                }
                const Vec2 chaser =
                    guard + (place - guard).normalized() * std::min(guardSpeed * t, distance(place, guard));
                gap = std::min(gap, distance(place, chaser));
            }
            worth += 2 * std::min(gap, kSafeGap) / kSafeGap;
            if (nearest != view_.money.end())
                worth += (1 - danger) * dot(heading, (*nearest - here).normalized());
            if (view_.lit) worth += std::abs(dot(heading, Vec2{-view_.beamAxis.y, view_.beamAxis.x}));
            if (worth > bestWorth) {
                best = heading;
                bestWorth = worth;
            }
        }
        return best;
    }

    /// World units from the nearest wall.
    static float room(Vec2 place) {
        const Vec2 gap = kHalfHall - Vec2{std::abs(place.x), std::abs(place.y)};
        return std::min(gap.x, gap.y);
    }

    static bool isRoomy(Vec2 place) {
        if (room(place) < kWallMargin) return false;
        return std::ranges::all_of(kObstacles, [&](const Obstacle& obstacle) {
            return distance(place, obstacle.centre) > obstacle.radius + kCharacterRadius + 0.3F;
        });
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
