#include "tools/driver/bots/Bot.h"

#include <algorithm>

#include "app/content/kit/screenJoystick.h"
#include "games/chameleons/Camaleonte.h"
#include "games/chameleons/ControllerCamaleonti.h"
#include "games/chameleons/LibellulaCamaleonte.h"
#include "games/chameleons/layout.h"

namespace brenvale::chameleons {
namespace {

// As the chameleon: seconds spent taking aim, and how far off a tap may land, in world units.
constexpr float kAimShortest = 0.25F;
constexpr float kAimLongest = 0.8F;
constexpr float kTapSpread = 0.45F;
// As the dragonfly: seconds on one heading, and how near an edge, in world units, turns it back inwards.
constexpr float kHeadingShortest = 0.25F;
constexpr float kHeadingLongest = 0.8F;
constexpr float kEdgeWary = 1.5F;

/// Licks where the dragonfly will be once the tongue gets there, going by how it was flying a moment ago;
/// as the dragonfly, darts about on short headings and keeps off the edges, where it would be cornered.
class ChameleonsBot final : public Bot {
    struct Glimpse {
        Vec2 position;
        Vec2 velocity;
    };

    Routine play() override {
        while (true) {
            watch();
            if (isChameleon()) {
                if (finger().isDown()) finger().lift();
                if (canLick()) co_await lick();
            } else {
                fly();
            }
            co_await nextFrame();
        }
    }

    static const ControllerCamaleonti& match() { return game<ControllerCamaleonti>(); }
    bool isChameleon() const { return match().turnoCamaleonte == side(); }
    static bool canLick() {
        const Camaleonte& lizard = *match().camaleonte;
        return match().canTap && lizard.canLick && !lizard.isLinguaFuori;
    }

    /// How the dragonfly was flying a moment ago.
    Glimpse watch() {
        const Vec2 now = match().libellulaCamaleonte->node().position().xy();
        const float frame = std::max(Time::delta(), 1e-4F);
        const Vec2 velocity = (now - last_) / frame;
        last_ = now;
        return sight_.see({now, velocity});
    }

    Routine lick() {
        for (float aim = random().range(kAimShortest, kAimLongest); aim > 0; aim -= Time::delta()) {
            watch();
            co_await nextFrame();
        }
        if (!isChameleon() || !canLick()) co_return;
        const Glimpse seen = watch();
        const float ahead = kReactionTime + match().camaleonte->velocitaColpo;
        Vec2 point = seen.position + seen.velocity * ahead + random().insideUnitCircle() * kTapSpread;
        point = {std::clamp(point.x, kFlightLow.x, kFlightHigh.x),
                 std::clamp(point.y, kFlightLow.y, kFlightHigh.y)};
        co_await tap(onScreen(Vec3(point, 0)));
    }

    void fly() {
        heading_ -= Time::delta();
        const Vec2 at = match().libellulaCamaleonte->node().position().xy();
        const bool cornered = nearEdge(at) && dot(way_, at) > 0;
        if (heading_ <= 0 || cornered) {
            heading_ = random().range(kHeadingShortest, kHeadingLongest);
            way_ = random().insideUnitCircle().normalized();
            if (nearEdge(at) && dot(way_, at) > 0) way_ = (way_ - 2 * at.normalized()).normalized();
        }
        // The view is turned over while blue is the chameleon, and a stick points the way on the screen.
        const Vec2 onScreenWay = IsBlu(match().turnoCamaleonte) ? -way_ : way_;
        holdStick(ownStick(), onScreenWay);
    }

    static bool nearEdge(Vec2 at) {
        return at.x < kFlightLow.x + kEdgeWary || at.x > kFlightHigh.x - kEdgeWary ||
               at.y < kFlightLow.y + kEdgeWary || at.y > kFlightHigh.y - kEdgeWary;
    }

    Sight<Glimpse> sight_;
    Vec2 last_;
    Vec2 way_;
    float heading_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<ChameleonsBot>();
}

}  // namespace brenvale::chameleons
