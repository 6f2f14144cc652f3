/*
 * Plays the arena by itself for either side, by steering that side's on-screen joystick. Each
 * frame it takes in the robots and active hazards, prices a ring of nearby places and steers for
 * the cheapest. A price adds the depth in every danger to a distance that draws the bot towards
 * its rival, away from it or to the centre. The two timers in breakClinch decide when it backs
 * off, so they are updated before the heading is chosen.
 */
#include "tools/driver/bots/Bot.h"

#include <algorithm>

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "app/content/kit/screenJoystick.h"
#include "games/robot-arena/Robot.h"
#include "games/robot-arena/layout.h"

namespace brenvale::robot_arena {
namespace {

constexpr int kHeadings = 16;
constexpr float kStride = 1.3F;  // How far ahead it judges a heading.
constexpr float kMargin = 0.45F;
constexpr float kShotRadius = 0.4F;
// One unit of depth in danger costs as much as 6 units of distance to the rival, so a long way
// round beats a cut through a blade.
constexpr float kCaution = 6;
constexpr float kRamRange = 3.5F;
constexpr float kClinchRange = 2 * kRobotRadius + 0.3F;

/// A disc, or a strip from `from` to `to`.
struct Danger {
    Vec2 from;
    Vec2 to;
    float radius = 0;

    /// How deep a robot at `place` is in it, margin included.
    float depth(Vec2 place) const {
        // A blade reaches 1.6 + 0.7 + 0.45 = 2.75 from its middle, so a robot 2 away is 0.75 deep.
        // Outside, the depth is 0 and never a reward.
        return std::max(0.F, radius + kRobotRadius + kMargin - distanceToSegment(place, from, to));
    }
};

struct Glance {
    Vec2 self;
    Vec2 rival;
    std::vector<Danger> dangers;
};

/// Keeps out of blades and lines of fire, and charges the other robot when it is near or the floor is clear.
class ArenaBot final : public Bot {
    Routine play() override {
        const JoystickMobile& stick = ownStick();
        while (true) {
            const Glance& view = sight_.see(look());
            breakClinch(view);
            const Vec2 heading = bestHeading(view);
            steer(BotScreen::fromViewport(stickViewport(stick)),
                  heading * stick.distanzaMassimaCanvas * BotScreen::kPixelsPerUnit);
            co_await nextFrame();
        }
    }

    /// Shoving gets nowhere, so after a moment of it the bot backs off for a run-up.
    void breakClinch(const Glance& view) {
        backingOff_ -= Time::delta();
        // Patience runs down only within 1.7 units of the rival and is not refilled on parting, so
        // short clinches add up.
        patience_ -= distance(view.self, view.rival) < kClinchRange ? Time::delta() : 0;
        if (patience_ > 0) return;
        patience_ = random().range(0.4F, 1.F);
        backingOff_ = random().range(0.4F, 0.9F);
    }

    /// With the robots where they should be by the time it answers.
    Glance look() const {
        const ControllerRobotArena& match = game<ControllerRobotArena>();
        const auto expected = [](const Robot& robot) {
            return robot.myRigid->position() + robot.myRigid->velocity() * kReactionTime;
        };
        Glance view{expected(*match.robotRosso), expected(*match.robotBlu), {}};
        if (!isRed()) std::swap(view.self, view.rival);
        for (const auto& blade : match.PrendiLameRotantiAttive())
            view.dangers.push_back(
                {blade->node().position().xy(), blade->node().position().xy(), kBladeRadius});
        for (const auto& laser : match.PrendiLaserAttivi())
            view.dangers.push_back(lineOfFire(laser->node(), kBeamWidth / 2));
        for (const auto& cannon : match.PrendiCannoniAttivi())
            view.dangers.push_back(lineOfFire(cannon->node(), kShotRadius));
        return view;
    }

    static Danger lineOfFire(const Node& turret, float radius) {
        // The strip starts at the post itself, not the muzzle, so the bot keeps clear of the
        // turret too.
        const Vec2 post = turret.position().xy();
        return {post, post + turret.up().xy() * distance(kPost, kAim), radius};
    }

    Vec2 bestHeading(const Glance& view) const {
        Vec2 best;
        // Standing still is the price to beat. A tie keeps the earlier choice, so the bot moves
        // only for a real gain.
        float lowest = cost(view, view.self);
        for (int index = 0; index < kHeadings; ++index) {
            // Each heading is tried at a gentle and a full push, which look 0.455 and 1.3 units
            // ahead.
            for (const float lean : {0.35F, 1.F}) {
                const Vec2 way = compassPoint(index, kHeadings) * lean;
                const float price = cost(view, view.self + way * kStride);
                if (price >= lowest) continue;
                lowest = price;
                best = way;
            }
        }
        return best;
    }

    float cost(const Glance& view, Vec2 place) const {
        const Vec2 room = kHalfArena - Vec2::one() * kRobotRadius;
        // A robot's middle can't pass 4.4 across or 5.8 up, so a heading into a wall is judged by
        // where the wall stops it.
        place = {clamp(place.x, -room.x, room.x), clamp(place.y, -room.y, room.y)};
        // The bulge on the side of `place`. Taking kMargin off here cancels the one that depth
        // adds: a wall is only in the way, so touching it is free.
        float risk =
            Danger{kBulge * sign(place.x), kBulge * sign(place.x), kBulgeRadius - kMargin}.depth(place);
        for (const Danger& danger : view.dangers) risk += danger.depth(place);
        // Cheapest at 3.5 units from the rival, which gives room for a run-up.
        if (backingOff_ > 0) return risk * kCaution + std::abs(distance(place, view.rival) - kRamRange);
        const bool charges = view.dangers.empty() || distance(view.self, view.rival) < kRamRange;
        return risk * kCaution + (charges ? distance(place, view.rival) : place.length() / 4);
    }

    Sight<Glance> sight_;
    float patience_ = 1;
    float backingOff_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<ArenaBot>();
}

}  // namespace brenvale::robot_arena
