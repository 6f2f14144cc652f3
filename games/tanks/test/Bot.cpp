/*
 * Plays a tank by holding its two sticks, as a person would. Each frame it passes the present
 * scene through its sight and acts on what comes back, carried forward by the reaction time. The
 * aim is worked out afresh every frame, while the heading is kept until the next rethink, a
 * fraction of a second later.
 */
#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <cmath>

#include "games/tanks/Tank.h"
#include "games/tanks/layout.h"

namespace brenvale::tanks {
namespace {

constexpr int kDriveFinger = 0;
constexpr int kAimFinger = 1;
constexpr int kHeadings = 16;
constexpr float kLookAhead = 0.45F;  // Seconds.
constexpr float kFavouriteRange = 6.5F;

bool isClear(Vec2 from, Vec2 to, float margin) {
    return std::ranges::all_of(kCover, [&](const Cover& cover) {
        return distanceToSegment(cover.centre, from, to) > cover.radius + margin;
    });
}

bool isInArena(Vec2 place) {
    // Taking absolute values folds the four corners into one. The slanted wall lies where the two
    // rooms add up to the corner cut, and a tank's radius away from it adds the root of 2 times
    // that radius, rounded up here to 1.5. The sum must therefore exceed 1.5 + 1.08 = 2.58.
    const Vec2 room = kHalfArena - Vec2{std::abs(place.x), std::abs(place.y)};
    return std::min(room.x, room.y) > kTankRadius && room.x + room.y > kCornerCut + 1.5F * kTankRadius;
}

/// Keeps on the move at a fair range, looks for a clear shot, sidesteps the shells that it has seen, and
/// holds fire on the enemy with a rough lead.
class TankBot final : public Bot {
    struct View {
        Mover enemy;
        std::vector<Mover> shells;
    };

    Routine play() override {
        while (true) {
            view_ = sight_.see(look());
            untilRethink_ -= Time::delta();
            if (untilRethink_ <= 0) rethink();
            holdStick(*tank().joystick, heading_, kDriveFinger);
            holdStick(*tank().joystickSparo, aim(), kAimFinger);
            co_await nextFrame();
        }
    }

    const Tank& tank() const {
        return *mine(game<ControllerTank>().tankRosso, game<ControllerTank>().tankBlu);
    }
    Vec2 here() const { return tank().myRigidbody->position(); }
    Vec2 enemy() const { return view_.enemy.after(kReactionTime); }

    View look() const {
        View view{{tank().nemico->position(), tank().nemico->velocity()}, {}};
        for (const Ref<Node>& shell : tank().poolSystemProiettiliAvversari->oggettiPool) {
            // The pool also lists its idle shells, which would otherwise be dodged.
            if (shell->isActive())
                view.shells.push_back({shell->position().xy(), shell->up().xy() * kShellSpeed});
        }
        return view;
    }

    void rethink() {
        untilRethink_ = random().range(0.15F, 0.35F);
        leadShare_ = random().range(0.F, 1.F);
        Vec2 best = heading_;
        float bestWorth = -kInfinity;
        for (int i = 0; i < kHeadings; ++i) {
            const Vec2 heading = compassPoint(i, kHeadings);
            // The random point varies the choice between headings of similar worth, but cannot
            // outweigh a wall or a shell.
            const float value = worth(heading) + random().range(0.F, 1.F);
            if (value <= bestWorth) continue;
            best = heading;
            bestWorth = value;
        }
        heading_ = best;
    }

    float worth(Vec2 heading) const {
        const Mover me{here(), heading * tank().velocitaMassima};
        const Vec2 goal = me.after(kLookAhead);
        // Holding course earns up to 1 and reversing costs as much. Being 3 units off the
        // favourite range costs 1.5, just what a clear shot earns below.
        float value = dot(heading, heading_) - 0.5F * std::abs(distance(goal, enemy()) - kFavouriteRange);
        // The path is tested from a third of the way on. Tested from the tank's own place, a tank
        // touching cover would find all headings blocked, even those that lead away.
        if (!isInArena(goal) || !isClear(me.after(kLookAhead / 3), goal, kTankRadius)) value -= 8;
        if (isClear(goal, enemy(), kShellRadius)) value += 1.5F;
        for (const Mover& shell : view_.shells) {
            if (wouldHit(shell, me)) value -= 4;
        }
        return value;
    }

    static bool wouldHit(const Mover& shell, const Mover& me) {
        // Seen from the tank, the shell alone moves, so one segment from the origin's point of
        // view covers the next 0.9 seconds. The limit of 1.15 units leaves some room beyond the
        // 0.92 at which the two touch.
        const Mover relative{shell.after(kReactionTime) - me.position, shell.velocity - me.velocity};
        return distanceToSegment({}, relative.position, relative.after(2 * kLookAhead)) < 1.6F * kTankRadius;
    }

    Vec2 aim() const {
        // The flight is timed to where the enemy is, not to where it will be. From 4.5 units it
        // lasts 0.5 seconds, so an enemy moving at 2 units a second is led by 1 unit at a full
        // share and by none at 0.
        const float flight = distance(here(), enemy()) / kShellSpeed;
        return (enemy() + view_.enemy.velocity * flight * leadShare_ - here()).normalized();
    }

    Sight<View> sight_;
    View view_;
    Vec2 heading_;
    float untilRethink_ = 0;
    /// How much of the enemy's motion it allows for.
    float leadShare_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<TankBot>();
}

}  // namespace brenvale::tanks
