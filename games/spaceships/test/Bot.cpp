#include "tools/driver/bots/Bot.h"

#include "app/content/kit/screenJoystick.h"
#include "games/spaceships/Astronave.h"
#include "games/spaceships/ControllerAstronavi.h"
#include "games/spaceships/layout.h"

namespace brenvale::spaceships {
namespace {

/// World units from the black hole's middle that the bot keeps out of while it is open.
constexpr float kHoleBerth = 5;
/// Where the bot waits for a star while none is out: its own end of the star's area.
constexpr Vec2 kWaitingPlace{0, -2};
/// Closer than this to where it is going, in world units, the bot lets go and drifts.
constexpr float kNearEnough = 1.2F;

/// Flies at the star the short way round space, steering against its own drift so as not to overshoot, and
/// swerves round the black hole while it is open.
class SpaceshipsBot final : public Bot {
    struct SpaceView {
        Vec2 position;
        Vec2 velocity;
        std::optional<Vec2> star;
        std::optional<Vec2> hole;
    };

    Routine play() override {
        while (true) {
            const SpaceView view = watch();
            const Vec2 goal = view.star ? *view.star : kWaitingPlace * ahead();
            const Vec2 way = shortWay(view.position, goal);
            if (!view.star && way.length() < kNearEnough && view.velocity.length() < 2) {
                finger().lift();
            } else {
                holdStick(ownStick(), steer(view, way));
            }
            co_await nextFrame();
        }
    }

    SpaceView watch() {
        const ControllerAstronavi& match = game<ControllerAstronavi>();
        const Astronave& ship = *mine(match.astronaveRosso, match.astronaveBlu);
        SpaceView present{ship.node().position().xy(), ship.body->velocity(), {}, {}};
        if (match.stella->isActive()) present.star = match.stella->position().xy();
        if (match.bucoNero->isActive()) present.hole = match.bucoNero->position().xy();
        SpaceView seen = sight_.see(present);
        seen.position += seen.velocity * kReactionTime;
        return seen;
    }

    /// Space wraps round, so the way to a point may be through an edge.
    static Vec2 shortWay(Vec2 from, Vec2 to) {
        const ControllerAstronavi& match = game<ControllerAstronavi>();
        const Vec2 span = match.limiteAltoDx->position().xy() - match.limiteBassoSx->position().xy();
        Vec2 way = to - from;
        if (std::abs(way.x) > span.x / 2) way.x -= std::copysign(span.x, way.x);
        if (std::abs(way.y) > span.y / 2) way.y -= std::copysign(span.y, way.y);
        return way;
    }

    /// The push that turns the present drift into one straight at the goal, bent away from an open hole.
    Vec2 steer(const SpaceView& view, Vec2 way) const {
        const float cruise = std::min(12.F, way.length() * 2.5F + 3);
        Vec2 wanted = way.normalized() * cruise - view.velocity;
        if (view.hole) {
            const Vec2 fromHole = view.position - *view.hole;
            const float gap = fromHole.length();
            if (gap < kHoleBerth + 2) {
                const Vec2 out = fromHole.normalized();
                const Vec2 round = perpendicular(out) * (dot(perpendicular(out), way) >= 0 ? 1.F : -1.F);
                wanted += (out * 1.5F + round) * (kHoleBerth + 2 - gap) * 3;
            }
        }
        return wanted.normalized();
    }

    Sight<SpaceView> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<SpaceshipsBot>();
}

}  // namespace brenvale::spaceships
