#include "tools/driver/bots/Bot.h"

#include <cmath>
#include <numbers>

#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "games/sushi/ControllerSushi.h"
#include "games/sushi/layout.h"

namespace brenvale::sushi {
namespace {

/// Watches the plate and taps its half when it judges that a piece will lie under its chopsticks as they
/// shut. Like a person it sees a fifth of a second late and times the spin's rhythm, not each frame, so
/// its taps stray a little; it leaves the plate alone while a new set is coming.
class SushiBot final : public Bot {
    /// What the bot sees of the plate: the angles of the pieces still on it, and how fast it turns.
    struct View {
        std::vector<float> angles;
        float degreesPerSecond = 0;
        bool isRefilling = false;
    };

    /// Seconds from a tap to the test: the finger's press, and the chopsticks' closing.
    static constexpr float kTapToTest = 0.12F;
    /// How far in degrees a piece may be from the pinch spot when the test runs, for the bot to tap.
    static constexpr float kAimDegrees = 14;
    /// The spread of its sense of timing, in seconds either way.
    static constexpr float kTimingSpread = 0.035F;

    static float degreesOf(Vec3 point) {
        return std::atan2(point.y, point.x) * 180 / std::numbers::pi_v<float>;
    }

    static View look() {
        const ControllerSushi& match = game<ControllerSushi>();
        View view;
        view.degreesPerSecond = match.RotazioneAttuale() * 100;
        view.isRefilling = match.isCreatingPezzi;
        const Node& plate = match.scriptRotazione->node();
        for (const Ref<Node>& piece : match.pezziInCampo) {
            if (piece && piece->parent().get() == &plate) view.angles.push_back(degreesOf(piece->position()));
        }
        return view;
    }

    /// Whether a piece seen `late` seconds ago, at the seen spin, will be near the spot when the test runs.
    bool willCatch(const View& seen, float ahead) const {
        const float spot = isRed() ? -90 : 90;
        for (const float angle : seen.angles) {
            const float then = angle + seen.degreesPerSecond * ahead;
            const float off = std::remainder(then - spot, 360.F);
            if (std::abs(off) < kAimDegrees) return true;
        }
        return false;
    }

    Routine play() override {
        Sight<View> sight;
        while (true) {
            const View& seen = sight.see(look());
            const bool steady = !seen.isRefilling && std::abs(seen.degreesPerSecond) > 300;
            const float lead = kReactionTime + kTapToTest + random().range(-kTimingSpread, kTimingSpread);
            if (steady && willCatch(seen, lead)) {
                co_await tap(onScreen(Vec3{0, -4.5F * ahead(), 0}));
                co_await realSeconds(0.5F);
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
