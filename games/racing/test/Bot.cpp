#include "tools/driver/bots/Bot.h"

#include "games/racing/ControllerMacchinine.h"
#include "games/racing/Macchinina.h"
#include "games/racing/layout.h"
#include "games/racing/trackLine.h"

namespace brenvale::racing {
namespace {

/// Samples of the middle line ahead of the car that it steers for, about two car lengths, the least and the
/// most: a driver who looks further cuts the bends more.
constexpr Vec2 kLookAhead{16, 30};
/// How far ahead it judges where its car is going, in seconds, on top of seeing it late.
constexpr float kAnticipation = 0.15F;
/// The widest slip of its thumb, in degrees, for the steadiest and the shakiest driver, and how often the
/// slip changes, in seconds.
constexpr Vec2 kThumbSlip{4, 16};
constexpr Vec2 kSlipEvery{0.25F, 0.6F};

/// Drives round the middle line a little ahead of its car, flat out, with a thumb that wanders a little. How
/// far it looks ahead and how steady its thumb is are its own, drawn once for the match.
class RacingBot final : public Bot {
    Routine play() override {
        lookAhead_ = static_cast<int>(random().range(kLookAhead.x, kLookAhead.y));
        shakiness_ = random().range(kThumbSlip.x, kThumbSlip.y);
        while (true) {
            const Mover seen = sight_.see(look());
            untilSlip_ -= Time::delta();
            if (untilSlip_ <= 0) {
                untilSlip_ = random().range(kSlipEvery.x, kSlipEvery.y);
                slip_ = random().range(-shakiness_, shakiness_);
            }
            holdStick(*car().joystick, rotated(heading(seen), slip_));
            co_await nextFrame();
        }
    }

    const Macchinina& car() const {
        const auto& match = game<ControllerMacchinine>();
        return *mine(match.macchininaRossa, match.macchininaBlu);
    }

    Mover look() const { return {car().myRigid->position(), car().myRigid->velocity()}; }

    Vec2 heading(const Mover& seen) const {
        const Vec2 soon = seen.after(kReactionTime + kAnticipation);
        const Vec2 target = lineSample(nearestSample(soon) + lookAhead_);
        return (target - soon).normalized();
    }

    Sight<Mover> sight_;
    int lookAhead_ = 0;
    float shakiness_ = 0;
    float untilSlip_ = 0;
    float slip_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<RacingBot>();
}

}  // namespace brenvale::racing
