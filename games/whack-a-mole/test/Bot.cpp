#include "tools/driver/bots/Bot.h"

#include <array>

#include "games/whack-a-mole/BucaTalpa.h"
#include "games/whack-a-mole/ControllerWhackAMole.h"
#include "games/whack-a-mole/layout.h"

namespace brenvale::whack_a_mole {
namespace {

/// Which holes show a raised mole in its own colour.
using Field = std::array<bool, kHoles>;

/// World units that its taps land off the face, at most, either way.
constexpr float kAimError = 0.55F;
/// How far up the face it aims, as a share of the way from the hole to the middle of the face.
constexpr float kFaceAim = 0.6F;
/// The chance that it loses sight of a mole for a moment and looks again.
constexpr float kDistracted = 0.12F;

/// A quick but human player: it spots a mole in its own colour a moment late, reaches for it and taps
/// near its face, and leaves the rival's moles alone.
class WhackAMoleBot final : public Bot {
    Routine play() override {
        startRoutine(watch());
        while (true) {
            co_await until([this] { return spot(); });
            co_await react();
            if (random().value() < kDistracted) co_await react();
            co_await tap(onScreen(aimAt(target_)));
        }
    }

    /// Its eyes stay on the field while its hand is busy.
    Routine watch() {
        while (true) {
            seen_ = sight_.see(look());
            co_await nextFrame();
        }
    }

    bool spot() {
        for (int index = 0; index < kHoles; ++index) {
            if (seen_.at(static_cast<std::size_t>(index))) {
                target_ = index;
                return true;
            }
        }
        return false;
    }

    Field look() const {
        Field field{};
        const ControllerWhackAMole& match = game<ControllerWhackAMole>();
        for (std::size_t index = 0; index < field.size(); ++index) {
            const BucaTalpa& hole = *match.buche.at(index);
            field.at(index) = hole.IsFuori() && hole.coloreTalpa == side();
        }
        return field;
    }

    /// A mole in one's own colour faces one's own end, so its face lies up the screen as this side sees it.
    Vec3 aimAt(int hole) {
        const Vec2 centre = holeCentre(hole);
        return {centre.x + random().range(-kAimError, kAimError),
                centre.y + ahead() * kFaceRise * kFaceAim + random().range(-kAimError, kAimError), 0};
    }

    Sight<Field> sight_;
    Field seen_{};
    int target_ = 0;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<WhackAMoleBot>();
}

}  // namespace brenvale::whack_a_mole
