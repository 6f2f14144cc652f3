/*
 * Plays pool as one side through the touch screen, for as long as the routine runs. It reads the
 * positions and the turn straight from ControllerPool, but shoots only by pressing, sliding and
 * lifting a finger. Each turn it scores every possible shot by merit and takes the highest. Pots
 * score above zero, loosening hits below, and rejected pots minus infinity, so a loosening hit is
 * chosen only when no pot is on.
 */
#include "tools/driver/bots/Bot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/Physics2D.h"
#include "games/pool/ControllerPool.h"
#include "games/pool/layout.h"
#include "tools/driver/bots/BotScreen.h"

namespace brenvale::pool {
namespace {

constexpr float kThinnestCut = 0.35F;  // The cosine of the cut angle.
constexpr float kShortestPull = 3.5F;
constexpr float kLooseningPull = 7;
constexpr float kScreenMargin = 0.03F;

/// Picks the easiest clear pot, pulls back, corrects its aim once by the line it sees, and lets go.
class PoolBot final : public Bot {
    struct Shot {
        Vec2 direction = Vec2::up();
        float pull = kLooseningPull;
        float merit = -kInfinity;
    };

    Routine play() override {
        while (true) {
            while (!isMyShot()) co_await nextFrame();
            co_await realSeconds(random().range(0.5F, 1.1F));
            const Shot shot = choose();
            co_await shoot(shot);
        }
    }

    static const ControllerPool& match() { return game<ControllerPool>(); }
    static Vec2 cueBall() { return match().pallaBiancaRigidbody->position(); }
    bool isMyShot() const { return match().turno == side() && match().isAzioneFinita && match().isFermo; }

    // The pull is first shortened in steps of 0.25 until the finger's goal fits on the screen, or
    // until the pull is down to 1.
    Routine shoot(Shot shot) {
        while (shot.pull > 1 && !isOnGlass(pixelFor(shot))) shot.pull -= 0.25F;
        const Vec2 wanted = pixelFor(shot);
        co_await pressAt(onScreen(cueBall()));
        co_await slideTo(wanted, 0.4F);
        co_await react();
        // How far the arrow's end appears from the goal. If it lies 6 pixels to the right, the
        // next slide goes 6 pixels to the left.
        const Vec2 slip = match().isCaricando ? onScreen(match().freccia->point(1)) - wanted : Vec2{};
        co_await react();
        co_await slideTo(wanted - slip, 0.15F);
        co_await react();
        finger().lift();
        co_await react();
    }

    /// Where the finger must be once the camera has backed off.
    static Vec2 pixelFor(const Shot& shot) {
        // Half the height in view, in world units, which grows with the pull. On a 1000 by 2000
        // screen with a size of 20, the world point (0, -10) falls on pixel (500, 500).
        const float size = match().DimensioneARiposo() + shot.pull * ControllerPool::kZoomPerPull;
        return (BotScreen::size() + (cueBall() - shot.direction * shot.pull) * BotScreen::size().y / size) /
               2;
    }

    static bool isOnGlass(Vec2 pixel) {
        const Vec2 room = BotScreen::size() - pixel;
        return std::min({pixel.x, pixel.y, room.x, room.y}) > kScreenMargin * BotScreen::size().x;
    }

    Shot choose() {
        const TipoPallaBiliardo target =
            match().IsAllaNera(side()) ? TipoPallaBiliardo::NERA : PallaDi(side());
        Shot best;
        for (const Ref<Body2D> ball : match().listaPalle) {
            if (!ball->isDynamic() || ball->node().get<TagPallaBiliardo>()->tipoPalla != target) continue;
            best = std::ranges::max(best, loosen(*ball), {}, &Shot::merit);
            for (const Vec2 pocket : kPockets)
                best = std::ranges::max(best, pot(*ball, pocket), {}, &Shot::merit);
        }
        return best;
    }

    /// With no pot on, a firm hit stirs things up.
    Shot loosen(const Body2D& ball) {
        const Vec2 direction = (ball.position() - cueBall()).normalized();
        // About -1 to -2 if the ball can be reached and -2 to -3 if not, so a reachable ball wins
        // and chance decides among equals.
        return {direction, kLooseningPull + random().range(0.F, 3.F),
                (reaches(direction, ball) ? -1 : -2) - random().value()};
    }

    static Shot pot(const Body2D& ball, Vec2 pocket) {
        // Aims a little inside a corner: (8.2, 16.2) becomes about (7.7, 15.7). Middle pockets are
        // aimed at directly.
        const Vec2 mouth{clamp(pocket.x, -kHalfTable.x + 0.3F, kHalfTable.x - 0.3F), pocket.y * 0.97F};
        const Vec2 run = (pocket.y == 0 ? pocket : mouth) - ball.position();
        // At contact the cue ball's centre lies two radii, 1.7, behind the ball on the line of its
        // run.
        const Vec2 approach = ball.position() - run.normalized() * 2 * kBallRadius - cueBall();
        const float cut = dot(approach.normalized(), run.normalized());
        // A cosine of 0.35 is about 70 degrees off straight. Past this test cut is never near
        // zero, so it can be divided by.
        if (cut < kThinnestCut || !reaches(approach, ball) || !isClear(ball, run)) return {};
        // With an approach of 9, a run of 10 and a cut of 0.8 this gives (9 + 20) / 9, about 3.2,
        // which is then raised to kShortestPull.
        const float pull = (approach.length() + 1.6F * run.length() / cut) / 9;
        return {approach.normalized(), clamp(pull, kShortestPull, match().potenzaMassima),
                cut * cut / ((approach.length() + 4) * (run.length() + 1))};
    }

    static bool reaches(Vec2 direction, const Body2D& ball) {
        const Hit2D hit = Physics2D::circleCast(cueBall(), kBallRadius, direction, kInfinity, kBallLayer);
        return hit.body && &*hit.body == &ball;
    }

    static bool isClear(const Body2D& ball, Vec2 run) {
        const bool isMiddle = std::abs(ball.position().y + run.y) < 1;
        // Turns down steep runs at a middle pocket: a run of (4, 5) fails, since 5 is more than
        // 4.8.
        if (isMiddle && std::abs(run.y) > 1.2F * std::abs(run.x)) return false;
        return !Physics2D::circleCast(ball.position(), kBallRadius, run, run.length(), kBallLayer);
    }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<PoolBot>();
}

}  // namespace brenvale::pool
