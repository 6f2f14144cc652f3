#include "tools/driver/bots/Bot.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "games/sushi/BacchetteSushi.h"
#include "games/sushi/ControllerSushi.h"
#include "games/sushi/layout.h"

namespace brenvale::sushi {
namespace {

/// Watches the plate and taps its half when it judges that a piece will lie under its chopsticks as they
/// shut. It sees a fifth of a second late, so a piece that it aims at has just passed the rival's
/// chopsticks: like a canny person it goes for pieces while the rival's chopsticks are busy, and only
/// chances it when the rival has been slow for a while. Its sense of timing strays a little, and it leaves
/// the plate alone while a new set comes.
class SushiBot final : public Bot {
    /// What the bot sees: the angles of the pieces on the plate, how fast it turns, and the rival's hands.
    struct View {
        double time = 0;
        std::vector<float> angles;
        float degreesPerSecond = 0;
        bool isRefilling = false;
        bool isRivalPinching = false;
    };

    /// Degrees from the pinch spot within which it counts a piece as under its chopsticks.
    static constexpr float kAimDegrees = 14;
    /// The spread of its sense of timing, in seconds either way.
    static constexpr float kTimingSpread = 0.035F;
    /// The slowest spin, in degrees a second, at which it still times the pieces.
    static constexpr float kSteadySpin = 300;
    /// Seconds that a pinch keeps a pair of chopsticks busy, and that it waits after its own tap.
    static constexpr double kPinchSeconds = 0.6;
    static constexpr float kAfterTap = 0.5F;
    /// Seconds after the rival's press before its test has passed, and the margin that it keeps at the end
    /// of the rival's pinch.
    static constexpr double kRivalTested = 0.15;
    static constexpr double kRivalMargin = 0.05;
    /// Seconds without a pinch of the rival after which it stops waiting for one.
    static constexpr double kRivalSlow = 1.2;

    static float degreesOf(Vec3 point) {
        return std::atan2(point.y, point.x) * 180 / std::numbers::pi_v<float>;
    }

    View look() const {
        const ControllerSushi& match = game<ControllerSushi>();
        View view;
        view.time = Time::realNow();
        view.degreesPerSecond = match.RotazioneAttuale() * 100;
        view.isRefilling = match.isCreatingPezzi;
        const Node& plate = match.scriptRotazione->node();
        for (const Ref<Node>& piece : match.pezziInCampo) {
            if (piece && piece->parent().get() == &plate) view.angles.push_back(degreesOf(piece->position()));
        }
        for (const Ref<BacchetteSushi>& sticks : world().findAll<BacchetteSushi>()) {
            if (sticks->giocatore != side()) view.isRivalPinching = sticks->isPizzicando;
        }
        return view;
    }

    /// Seconds from a tap to the test: the press shows a frame later, and the chopsticks' closing ends on a
    /// frame.
    static double tapToTest() {
        const double frame = std::max<double>(Time::realDelta(), 1.0 / 240);
        return frame + std::ceil(0.101 / frame) * frame;
    }

    /// Whether a piece of the seen plate will lie under the chopsticks at `test`, having passed the rival's
    /// spot at a time that the rival's busy hands cover, or when the rival has been slow.
    bool isWorthIt(const View& seen, double test, double rivalStart) const {
        const float spot = isRed() ? -90 : 90;
        const double sinceRivalPinch = test - rivalStart;
        const double halfTurn = 180 / std::abs(seen.degreesPerSecond);
        const double passedRival = test - halfTurn;
        const bool isCovered = passedRival > rivalStart + kRivalTested &&
                               passedRival < rivalStart + kPinchSeconds + kRivalMargin;
        if (!isCovered && sinceRivalPinch < kRivalSlow) return false;
        for (const float angle : seen.angles) {
            const float then = angle + seen.degreesPerSecond * static_cast<float>(test - seen.time);
            if (std::abs(std::remainder(then - spot, 360.F)) < kAimDegrees) return true;
        }
        return false;
    }

    Routine play() override {
        Sight<View> sight;
        double rivalStart = -10;
        bool wasRivalPinching = false;
        while (true) {
            const View& seen = sight.see(look());
            if (seen.isRivalPinching && !wasRivalPinching) rivalStart = seen.time;
            wasRivalPinching = seen.isRivalPinching;
            const bool isSteady = !seen.isRefilling && std::abs(seen.degreesPerSecond) > kSteadySpin;
            const double test = Time::realNow() + tapToTest() + random().range(-kTimingSpread, kTimingSpread);
            if (isSteady && isWorthIt(seen, test, rivalStart)) {
                co_await tap(onScreen(Vec3{0, kPinch.y * 2 * ahead(), 0}));
                // It keeps watching while its chopsticks work, so that it wakes up to fresh news.
                const double until = Time::realNow() + kAfterTap;
                while (Time::realNow() < until) {
                    sight.see(look());
                    co_await nextFrame();
                }
            } else {
                co_await nextFrame();
            }
        }
    }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<SushiBot>();
}

}  // namespace brenvale::sushi
