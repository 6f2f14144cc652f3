#include "tools/driver/bots/Bot.h"

#include "games/spinning-tops/Beyblade.h"
#include "games/spinning-tops/ControllerBeyBlade.h"
#include "games/spinning-tops/layout.h"

namespace brenvale::spinning_tops {
namespace {

/// Beyond this, in world units from the middle, the bot heads back in whenever it is going outwards.
constexpr float kSafeRadius = 1.35F;
/// Nearer than this between the middles counts as a clash, which ends a charge.
constexpr float kTouching = 2 * kTopRadius + 0.15F;
/// Seconds of a charge before the bot gives up on it, and the range of seconds that it backs off for a
/// run-up.
constexpr float kLongestCharge = 2.5F;
constexpr Vec2 kBackOff{0.3F, 0.6F};
/// Seconds that it lets the stick go after a charge that struck nothing.
constexpr Vec2 kPause{0.3F, 0.8F};
/// Seconds ahead that it reckons where the tops are: its sight is kReactionTime late, and its thumb takes a
/// little longer to turn the stick. Without that it steers at where things were, and goes round and round.
constexpr float kLookAhead = 0.4F;
/// Degrees off straight back at which it backs away, so as not to be chased down the same line.
constexpr float kBackOffSlant = 50;

/// Charges at the rival, backs off after each clash for another run-up, and pulls back from the rim.
class SpinningTopsBot final : public Bot {
    struct ArenaView {
        Vec2 own;
        Vec2 ownVelocity;
        Vec2 rival;
        Vec2 rivalVelocity;
        bool rivalDown = false;
    };

    Routine play() override {
        while (true) {
            float left = kLongestCharge;
            for (; left > 0 && !isTouching(); left -= Time::delta()) {
                const ArenaView view = watch();
                hold(view, view.rivalDown ? -view.own : view.rival - view.own);
                co_await nextFrame();
            }
            // Two tops that chase each other round the middle never meet: it lets the stick go for a moment
            // and lets the middle take it out of the round.
            for (float wait = left > 0 ? 0 : random().range(kPause.x, kPause.y); wait > 0;
                 wait -= Time::delta()) {
                hold(watch(), Vec2::zero());
                co_await nextFrame();
            }
            const float slant = random().value() < 0.5F ? kBackOffSlant : -kBackOffSlant;
            for (float back = random().range(kBackOff.x, kBackOff.y); back > 0; back -= Time::delta()) {
                const ArenaView view = watch();
                hold(view, rotated(view.own - view.rival, slant));
                co_await nextFrame();
            }
        }
    }

    static Vec2 flat(Vec3 v) { return {v.x, v.z}; }

    /// Where things should be by now, going by what was seen a moment ago.
    ArenaView watch() {
        const ControllerBeyBlade& match = game<ControllerBeyBlade>();
        const Beyblade& own = top();
        const Beyblade& rival = *rivals(match.giocatoreSUD, match.giocatoreNORD);
        ArenaView seen =
            sight_.see({flat(own.node().position()), flat(own.myRigidbody->velocity()),
                        flat(rival.node().position()), flat(rival.myRigidbody->velocity()), rival.morto});
        seen.own += seen.ownVelocity * kLookAhead;
        seen.rival += seen.rivalVelocity * kLookAhead;
        return seen;
    }

    bool isTouching() {
        const ArenaView view = watch();
        return !view.rivalDown && distance(view.own, view.rival) < kTouching;
    }

    /// Steers the way asked, unless the rim is near and the top is heading for it.
    void hold(const ArenaView& view, Vec2 way) {
        const bool outward = dot(view.own, view.ownVelocity) > 0;
        if (view.own.length() > kSafeRadius && outward) way = -view.own;
        holdStick(*top().joystick, way.normalized());
    }

    Beyblade& top() const {
        const ControllerBeyBlade& match = game<ControllerBeyBlade>();
        return *mine(match.giocatoreSUD, match.giocatoreNORD);
    }

    Sight<ArenaView> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<SpinningTopsBot>();
}

}  // namespace brenvale::spinning_tops
