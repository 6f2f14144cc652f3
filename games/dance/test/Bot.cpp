#include "tools/driver/bots/Bot.h"

#include <cmath>

#include "games/dance/ControllerDiscoDance.h"

namespace brenvale::dance {

namespace {

/// A decent player's taps scatter round the beat by this many seconds (one standard deviation).
constexpr float kTimingError = 0.05F;
/// The share of notes that it overlooks.
constexpr float kLapses = 0.03F;
constexpr float kTapSeconds = 0.06F;

/// Keeps a thumb over each pad, and taps when it judges that the next note is there.
class DanceBot final : public Bot {
    Routine play() override {
        const GiocatoreDiscoDance& dancer = game<ControllerDiscoDance>().Ballerino(side());
        startRoutine(watch(dancer.pedanaSinistra, 0));
        co_await watch(dancer.pedanaDestra, 1);
    }

    Routine watch(Ref<PedanaDiscoDance> pad, int thumb) {
        co_await slideTo(onScreen(pad->node().position()), 0, thumb);
        Sight<float> sight;
        double lastDue = 0;
        while (pad) {
            // When the newest note is due, as seen a moment ago.
            const float due = sight.see(newestArrival(*pad));
            if (due > lastDue + kReactionTime) {
                lastDue = due;
                if (random().value() > kLapses) startRoutine(tapAt(due + timingError(), thumb));
            }
            co_await nextFrame();
        }
    }

    /// The real time at which the note furthest from the pad will reach it; 0 when none is coming.
    float newestArrival(const PedanaDiscoDance& pad) const {
        float furthest = 0;
        for (const Ref<NotaDiscoDance>& note : pad.noteInCuiCercare) {
            if (note->attivo)
                furthest =
                    std::max(furthest, ahead() * (note->node().position().y - pad.node().position().y));
        }
        if (furthest == 0) return 0;
        return static_cast<float>(Time::realNow()) + furthest / pad.giocatore->controller->velocitaNote;
    }

    Routine tapAt(float time, int thumb) {
        // A press is felt a frame after it is made, and half of one is lost in waiting.
        while (Time::realNow() + 1.5F * Time::realDelta() < time) co_await nextFrame();
        finger(thumb).press();
        co_await realSeconds(kTapSeconds);
        finger(thumb).lift();
    }

    /// Three even draws make a bell.
    float timingError() {
        float sum = 0;
        for (int draw = 0; draw < 3; ++draw) sum += random().range(-kTimingError, kTimingError);
        return sum;
    }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<DanceBot>();
}

}  // namespace brenvale::dance
