#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <cmath>

#include "games/frogs/ControllerRane.h"
#include "games/frogs/Rana.h"
#include "games/frogs/layout.h"

namespace brenvale::frogs {
namespace {

/// From deciding to tap until the frog leaves: the press, the lift and a frame.
constexpr float kTapLead = 0.1F;
/// How far a person's tap strays in time, in seconds either way.
constexpr float kTimingError = 0.07F;
/// Degrees either side of a pad's centre that still look like a safe line.
constexpr float kAimWithin = 9;
/// A line with nothing to eat is worth this much, so the frog moves on now and then.
constexpr float kEmptyLine = 0.15F;
/// Landing on the other frog knocks it on: worth it when that puts it in the water, and else best avoided,
/// since it only moves the rival along.
constexpr float kKnockIn = 0.8F;
constexpr float kKnockOn = 0.5F;
/// Seconds that a frog has sat still before the bot trusts what it saw of its spin.
constexpr float kSettled = 0.25F;
/// World units within which the other frog's jump might cross this one's.
constexpr float kNearby = 8;
/// The share of the next line's worth that counts towards taking a line.
constexpr float kLookAhead = 0.2F;
/// Seconds added to each wait when weighing a line, so that something to eat on a line still some way round
/// beats a promise further on.
constexpr float kPatience = 2;

/// Watches its frog spin, picks the neighbouring pad whose line holds the most to eat for the time it takes
/// to face it, and taps just ahead of that moment.
class FrogBot final : public Bot {
    struct Seen {
        bool seated = false;
        float heading = 0;  // Degrees.
    };

    Routine play() override {
        // Found once: the weighing below looks at both frogs dozens of times a frame, and a search of the
        // whole tree each time made the bot dearer than the game itself.
        match_ = game<ControllerRane>();
        const Ref<Rana> red = findRed(*match_);
        me_ = mine(red, match_->ranaBlu);
        rival_ = rivals(red, match_->ranaBlu);
        while (true) {
            const Seen seen = sight_.see(look());
            settled_ = seen.seated ? settled_ + Time::delta() : 0;
            if (settled_ > kSettled && match_->canTap && !rivalInTheWay()) {
                const float wait = nextChance(seen.heading + spinRate() * kReactionTime);
                if (wait <= kTapLead + error_) {
                    error_ = random().range(-kTimingError, kTimingError);
                    co_await tap(onScreen(Vec3{0, -8 * ahead(), 0}));
                    settled_ = 0;
                    continue;
                }
            }
            co_await nextFrame();
        }
    }

    Rana& frog() const { return *me_; }

    static Ref<Rana> findRed(const ControllerRane& match) {
        for (const Ref<Rana>& one : world().findAll<Rana>()) {
            if (one != match.ranaBlu) return one;
        }
        return {};
    }

    Seen look() const {
        const Rana& me = frog();
        const Vec2 up = me.node().up().xy();
        return {.seated = me.ninfeaSopra && !me.isJumping && !me.isMorto,
                .heading = std::atan2(up.y, up.x) * kRadToDeg};
    }

    float spinRate() const { return frog().scriptRotazione->rotazione.z * 100; }

    /// Seconds until the frog faces the best line, as far as one can tell.
    float nextChance(float heading) const {
        const Rana& me = frog();
        const Vec2 here = me.node().position().xy();
        const float rate = spinRate();
        float best = kInfinity;
        float bestWorth = 0;
        for (const Vec2 pad : kPads) {
            const Vec2 way = pad - here;
            if (way.length() < 1 || way.length() > kPadSpacing + 1) continue;
            const float worth = worthOf(here, pad);
            const float toward = std::atan2(way.y, way.x) * kRadToDeg;
            float turn = std::remainder(toward - heading, 360.F);
            if (std::abs(turn) < kAimWithin) turn = 0;
            if (turn * rate < 0) turn += rate > 0 ? 360 : -360;
            const float seconds = turn / rate;
            // Something worth five is worth waiting for; an empty line only if nothing else comes soon.
            if (worth / (seconds + kPatience) > bestWorth / (best + kPatience)) {
                best = seconds;
                bestWorth = worth;
            }
        }
        return best;
    }

    /// Two frogs that meet in the air both fall in, so a person waits while the other is up nearby.
    bool rivalInTheWay() const {
        const Rana& rival = *rival_;
        return rival.isJumping && distance(rival.node().position(), frog().node().position()) < kNearby;
    }

    /// What waits on the line to the pad, and a little of what waits beyond it.
    float worthOf(Vec2 here, Vec2 pad) const {
        float beyond = 0;
        for (const Vec2 next : kPads) {
            const float gap = distance(next, pad);
            if (gap > 1 && gap < kPadSpacing + 1 && distance(next, here) > 1)
                beyond = std::max(beyond, eatenOn(pad, next));
        }
        return kEmptyLine + eatenOn(here, pad) + kLookAhead * beyond;
    }

    float eatenOn(Vec2 here, Vec2 pad) const {
        const Vec2 middle = (here + pad) / 2;
        float worth = 0;
        for (const auto& slot : match_->posizioniMosca) {
            if (!slot.mosca || !slot.mosca->isActive()) continue;
            if (distance(slot.mosca->position().xy(), middle) > 0.5F) continue;
            worth += slot.mosca->hasTag(kDragonflyTag) ? 5 : 1;
        }
        const Rana& rival = *rival_;
        if (distance(rival.node().position().xy(), pad) < 0.5F) {
            // A frog landed on is knocked on along the same line: into the water, unless a pad lies there.
            const Vec2 onward = pad + (pad - here);
            const bool intoTheWater =
                std::ranges::none_of(kPads, [onward](Vec2 next) { return distance(next, onward) < 1; });
            worth += intoTheWater ? kKnockIn : -kKnockOn;
        }
        return worth;
    }

    Ref<ControllerRane> match_;
    Ref<Rana> me_;
    Ref<Rana> rival_;
    Sight<Seen> sight_;
    float settled_ = 0;
    float error_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<FrogBot>();
}

}  // namespace brenvale::frogs
