#include "tools/driver/bots/Bot.h"

#include <cmath>

#include "games/ping-pong/Pallina.h"
#include "games/ping-pong/layout.h"

namespace brenvale::ping_pong {
namespace {

constexpr float kReadyLine = -15;
constexpr float kStrikeLine = -12.5F;
constexpr float kWidestAngle = 50;  // Degrees off straight ahead.
constexpr float kFollowThrough = 2.5F;
constexpr float kSwingSeconds = 0.25F;
/// A ball's line is misjudged by up to this many seconds of its flight.
constexpr float kMisjudgement = 0.055F;

/// Stands behind the line of the coming ball, and swings through it on seeing the bounce, at an angle
/// of its choosing. It thinks as red would, in (x, z), and of where the blade is.
class PingPongBot final : public Bot {
    struct BallView {
        Vec2 position;
        Vec2 velocity;
        bool isMyServe = false;
        bool isComing = false;
        bool hasBounced = false;
    };

    Routine play() override {
        co_await pressAt(toScreen({0, kReadyLine}));
        planStroke();
        while (true) {
            const BallView ball = watchBall();
            if (ball.isMyServe) {
                if (standBehind(ball.position, ball.position.y - 4)) co_await swing(ball.position);
            } else if (!ball.isComing) {
                finger().moveTo(toScreen({0, kReadyLine}), 0.5F);
            } else if (ball.hasBounced) {
                co_await swing(meetingPoint(ball));
            } else {
                standBehind(meetingPoint(ball), kReadyLine);
            }
            co_await nextFrame();
        }
    }

    BallView watchBall() {
        const Pallina& ball = *game<ControllerPingPong>().racchettaRossa->pallina;
        const bool inFlight = !ball.isServing && !ball.IsCaduta();
        return sight_.see({.position = ball.node().position().xz() * ahead(),
                           .velocity = ball.velocita.xz() * ahead() / kPhysicsStep,
                           .isMyServe = ball.isServing && ball.giocatoreCheServe == side(),
                           .isComing = inFlight && ball.racchettaCheHaColpito->giocatore != side(),
                           .hasBounced = ball.ultimoCollisoreToccato == TipoCollisore::Tavolo});
    }

    Vec2 meetingPoint(const BallView& ball) {
        if (!ball.hasBounced) pace_ = std::max(pace_, ball.velocity.length());
        const float slope = ball.velocity.y < -1 ? ball.velocity.x / ball.velocity.y : 0;
        return {ball.position.x + slope * (kStrikeLine - ball.position.y) + misjudgement_ * pace_,
                kStrikeLine};
    }

    /// Heads for the place on `line` from which the planned stroke goes through `point`; true on arriving.
    bool standBehind(Vec2 point, float line) {
        const Vec2 spot = toScreen(point - stroke_ * ((point.y - line) / stroke_.y));
        const bool isThere = finger().isNear(spot);
        finger().moveTo(spot, 1);
        return isThere;
    }

    Routine swing(Vec2 point) {
        finger().moveTo(toScreen(point + stroke_ * kFollowThrough), random().range(0.5F, 1.5F));
        for (float time = 0; time < kSwingSeconds; time += Time::delta()) {
            watchBall();
            co_await nextFrame();
        }
        planStroke();
    }

    void planStroke() {
        const float angle = random().range(-kWidestAngle, kWidestAngle) * kDegToRad;
        stroke_ = {std::sin(angle), std::cos(angle)};
        // One draw a statement: a compiler may work out the operands of one expression in either order.
        const float early = random().value();
        misjudgement_ = (early - random().value()) * kMisjudgement;
        pace_ = 0;
    }

    Vec2 toScreen(Vec2 blade) const { return onScreen(Vec3{blade.x, 0, blade.y - kBladeReach} * ahead()); }

    Sight<BallView> sight_;
    Vec2 stroke_;
    float misjudgement_ = 0;
    /// The top speed of the coming ball.
    float pace_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<PingPongBot>();
}

}  // namespace brenvale::ping_pong
