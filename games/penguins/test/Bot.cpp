/*
 * Plays the penguin match through the touch stick, deciding anew each frame. `play` takes a view
 * of the ice from `watch`, steers by `wayTo`, and hands over to `slideAt` once `isLinedUp` agrees.
 * The geometry takes the middle of the hole as the origin, so a position's length is its distance
 * from the hole. `slideAt` lifts the finger and presses it again before it returns, because
 * walking and `isLinedUp` both need it down.
 */
#include "tools/driver/bots/Bot.h"

#include <optional>

#include "app/content/kit/screenJoystick.h"
#include "games/penguins/PescePinguni.h"
#include "games/penguins/Pinguino.h"
#include "games/penguins/layout.h"

namespace brenvale::penguins {
namespace {

constexpr float kWideOfTheHole = kHoleRadius + 1;
constexpr float kWorthASlide = 5;
constexpr float kAimedWithin = 12;  // Degrees.
constexpr float kLongestSlide = 1.2F;

/// Waddles round the hole until the way to the nearest fish is clear, slides at it, and brakes by taking
/// the stick again.
class PenguinBot final : public Bot {
    struct IceView {
        Vec2 position;
        Vec2 velocity;
        std::optional<Vec2> fish;
    };

    Routine play() override {
        while (true) {
            const IceView ice = watch();
            const Vec2 way = ice.fish ? wayTo(ice.position, *ice.fish) : Vec2::zero();
            holdStick(*penguin().joystick, way);
            if (isLinedUp(ice)) co_await slideAt(*ice.fish);
            co_await nextFrame();
        }
    }

    /// Where the penguin should be by now, going by what was seen a moment ago.
    IceView watch() {
        const Body2D& body = *penguin().myRigid;
        // The speed is capped at walking pace, so that what is left of a slide does not throw the
        // estimated position far ahead.
        IceView present{
            body.position(), clampLength(body.velocity(), penguin().velocitaMassimaCamminata), {}};
        if (const auto fish = game<ControllerPinguini>().PrendiPesceEdibilePiuVicino(body.position()))
            present.fish = fish->node().position().xy();
        IceView seen = sight_.see(present);
        seen.position += seen.velocity * kReactionTime;
        return seen;
    }

    // `along` is the fraction of the path at which the line passes nearest the origin. From (0,
    // -8) to (0, 8) it is 128 / 256 = 0.5, the point (0, 0), so the path crosses. Zero or less
    // means that the path leads away from the hole, which is fine even close to the rim.
    // kTinyLength keeps the divisor above zero when both points coincide.
    static bool crossesHole(Vec2 from, Vec2 to) {
        const Vec2 path = to - from;
        const float along = -dot(from, path) / std::max(path.lengthSquared(), kTinyLength);
        return along > 0 && lerp(from, to, along).length() < kWideOfTheHole;
    }

    /// Straight there, or along the tangent to the hole.
    static Vec2 wayTo(Vec2 from, Vec2 to) {
        if (!crossesHole(from, to)) return (to - from).normalized();
        // The sine is the clearance over the distance from the middle: at twice the clearance the
        // angle is 30 degrees. The extra half unit keeps the tangent itself from counting as a
        // crossing. Inside the clearance the ratio is cut to 1, which gives 90 degrees, a walk
        // sideways round the hole.
        const float degrees = std::asin(std::min(1.F, (kWideOfTheHole + 0.5F) / from.length())) * kRadToDeg;
        // The sign picks the shorter way round. From (0, -8) to (1, 8) the cross product is 8, so
        // the heading turns clockwise from straight up, to the right, where the target lies.
        return rotated(-from.normalized(), cross(from, to) > 0 ? -degrees : degrees);
    }

    // The test for a fish comes first, since the lines below and `play` read it without asking
    // again. Below a speed of 1 the direction of motion says too little to aim by. The path is
    // checked to 3 units past the fish, because the slide does not end at the meal.
    bool isLinedUp(const IceView& ice) {
        if (!ice.fish || !penguin().canTap || !finger().isDown() || ice.velocity.length() < 1) return false;
        const Vec2 path = *ice.fish - ice.position;
        const Vec2 overrun = *ice.fish + path.normalized() * 3;
        return path.length() > kWorthASlide && angle(path, ice.velocity) < kAimedWithin &&
               !crossesHole(ice.position, overrun);
    }

    /// A player knows from practice about how long a slide takes.
    Routine slideAt(Vec2 fish) {
        // Three quarters of the top speed stands for the average over a slide. With a top speed of
        // 16 and a fish 9 units away, 9 / 12 gives 0.75 seconds, which the random factor spreads
        // from about 0.64 to 0.86.
        const float usualSpeed = penguin().velocitaMassimaScivolata * 0.75F;
        const float expected = distance(watch().position, fish) / usualSpeed * random().range(0.85F, 1.15F);
        finger().lift();
        for (float left = std::min(expected, kLongestSlide); left > 0; left -= Time::delta()) {
            co_await nextFrame();
            // The result is not needed here; the call keeps `sight_` fed during the slide, so that
            // `play` does not resume on a view from before it.
            watch();
            // The lifted finger follows the stick, so that the press after the loop lands on it
            // and brakes.
            finger().moveTo(BotScreen::fromViewport(stickViewport(*penguin().joystick)));
        }
        finger().press();
    }

    Pinguino& penguin() const {
        const ControllerPinguini& match = game<ControllerPinguini>();
        return *mine(match.giocatoreRosso, match.giocatoreBlu);
    }

    Sight<IceView> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<PenguinBot>();
}

}  // namespace brenvale::penguins
