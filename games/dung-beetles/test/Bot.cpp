#include "tools/driver/bots/Bot.h"

#include "games/dung-beetles/ControllerStercorari.h"
#include "games/dung-beetles/PallinaLetame.h"
#include "games/dung-beetles/Stercorario.h"
#include "games/dung-beetles/layout.h"

namespace brenvale::dung_beetles {
namespace {

/// World units of room kept between the beetle and the ball while it walks round.
constexpr float kClearance = 0.9F;
/// Within this many world units of the spot behind the ball, the bot starts to push.
constexpr float kOnTheSpot = 0.8F;
/// How close, in world units beyond touching, a rival in the way counts as blocking.
constexpr float kBlockingRange = 2;
/// The share of a sideways push that the bot mixes in to roll the ball past a rival that blocks it.
constexpr float kSidestep = 1.3F;
/// A ball that moves less than this many world units has not moved.
constexpr float kStillBall = 0.6F;

/// Walks round to the far side of the ball, as seen from its own burrow, and shoves it home. A rival in the
/// way is rolled past at a slant, and a shoving match that gets nowhere sends the bot off for a run-up.
class BeetleBot final : public Bot {
    struct View {
        Vec2 self;
        Vec2 rival;
        Vec2 ball;
        float ballRadius = 0;
    };

    Routine play() override {
        while (true) {
            const View& view = sight_.see(look());
            const bool playing = game<ControllerStercorari>().canTap;
            if (playing) watchForStalemate(view);
            holdStick(*own().joystick, playing ? wayFrom(view) : Vec2::zero());
            co_await nextFrame();
        }
    }

    static const ControllerStercorari& match() { return game<ControllerStercorari>(); }
    const Stercorario& own() const { return *mine(match().stercorarioRosso, match().stercorarioBlu); }
    const Stercorario& rival() const { return *rivals(match().stercorarioRosso, match().stercorarioBlu); }

    View look() const {
        const PallinaLetame& ball = *match().letame;
        const float radius =
            lerp(ball.intervalloCollider.x, ball.intervalloCollider.y, ball.percentualeIngrandimento);
        return {own().node().position().xy(), rival().node().position().xy(), ball.node().position().xy(),
                radius};
    }

    void watchForStalemate(const View& view) {
        backingOff_ -= Time::delta();
        stuckFor_ += Time::delta();
        if (distance(view.ball, lastBall_) > kStillBall) {
            lastBall_ = view.ball;
            stuckFor_ = 0;
        }
        if (stuckFor_ < patience_) return;
        stuckFor_ = 0;
        patience_ = random().range(2.5F, 4.F);
        backingOff_ = random().range(0.4F, 0.8F);
        awayFrom_ = (view.self - view.ball).normalized();
        awayFrom_ = (awayFrom_ + perpendicular(awayFrom_) * random().range(-1.F, 1.F)).normalized();
    }

    /// The way to push the ball: home, or at a slant past a rival that stands in the way.
    static Vec2 pushing(const View& view, Vec2 homeward, float reach) {
        const Vec2 toRival = view.rival - view.ball;
        if (dot(toRival, homeward) <= 0 || toRival.length() > reach + kBlockingRange) return homeward;
        const Vec2 across = perpendicular(homeward);
        const float rivalSide = dot(toRival, across) >= 0 ? 1.F : -1.F;
        return (homeward - across * rivalSide * kSidestep).normalized();
    }

    Vec2 wayFrom(const View& view) const {
        if (backingOff_ > 0) return awayFrom_;
        const Vec2 home{0, -kFinishY * ahead()};
        const float reach = view.ballRadius + kBeetleRadius;
        const Vec2 push = pushing(view, (home - view.ball).normalized(), reach);
        // Behind the ball, but never inside the hedge: by a wall the beetle pushes along it.
        const Vec2 room = kHalfMeadow - Vec2::one() * kBeetleRadius;
        Vec2 spot = view.ball - push * (reach + 0.2F);
        spot = {clamp(spot.x, -room.x, room.x), clamp(spot.y, -room.y, room.y)};
        const Vec2 toSpot = spot - view.self;
        const Vec2 fromBall = view.self - view.ball;
        const bool behind = dot(fromBall.normalized(), -push) > 0.9F;
        if (behind || toSpot.length() < kOnTheSpot)
            return (view.ball + push * reach - view.self).normalized();
        // Round the ball on the nearer side, unless the straight way to the spot keeps clear of it.
        const float clear = reach + kClearance;
        if (distanceToSegment(view.ball, view.self, spot) > clear - 0.3F) return toSpot.normalized();
        const Vec2 across = perpendicular(push);
        const float sideOf = dot(fromBall, across) >= 0 ? 1.F : -1.F;
        const Vec2 round = view.ball + across * sideOf * clear - push * (reach * 0.6F);
        return (round - view.self).normalized();
    }

    Sight<View> sight_;
    Vec2 lastBall_;
    float stuckFor_ = 0;
    float patience_ = 3;
    float backingOff_ = 0;
    Vec2 awayFrom_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<BeetleBot>();
}

}  // namespace brenvale::dung_beetles
