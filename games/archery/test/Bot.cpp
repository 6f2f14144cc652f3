#include "tools/driver/bots/Bot.h"

#include <cmath>

#include "games/archery/ArcoArchery.h"
#include "games/archery/BersaglioArchery.h"
#include "games/archery/SchemaArchery.h"

namespace brenvale::archery {
namespace {

/// World units from the bow at which the finger goes down, and to which it pulls back.
constexpr float kPressDistance = 0.8F;
constexpr float kPullDistance = 3.2F;
constexpr float kPullSeconds = 0.3F;
/// Degrees off the target that a person shoots at; and how much of a seen error a correction takes back.
constexpr float kSteadyDegrees = 1.5F;
constexpr float kCorrection = 0.6F;
constexpr float kLongestAim = 1.6F;

/// Picks a standing target, draws the string straight away from it, watches the bow come round, corrects
/// the pull until the bow points true and lets go.
class ArcheryBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await until([this] { return isReady(); });
            co_await react();
            const Ref<Node> target = pickTarget();
            if (target) co_await shootAt(target->position());
            finger().lift();
            co_await nextFrame();
        }
    }

    Routine shootAt(Vec3 target) {
        const Vec3 from = bow().centro->position();
        const float wanted = angleOf(target - from);
        co_await pressAt(onScreen(from - along(wanted) * kPressDistance));
        float pull = wanted;
        co_await slideTo(onScreen(from - along(pull) * kPullDistance), kPullSeconds);

        Sight<float> sight;
        for (float time = 0; time < kLongestAim; time += Time::delta()) {
            co_await nextFrame();
            if (!isReady()) co_return;
            const float seen = sight.see(angleOf(bow().arco->up()));
            const float off = deltaAngle(0, wanted - seen);
            if (time > kReactionTime && std::abs(off) < kSteadyDegrees) break;
            if (time > kReactionTime) pull += off * kCorrection * Time::delta() * 4;
            finger().moveTo(onScreen(from - along(pull) * kPullDistance));
        }
        finger().lift();
        co_await realSeconds(random().range(0.1F, 0.3F));
    }

    bool isReady() const {
        const ControllerArchery& match = game<ControllerArchery>();
        return match.canTap && !match.isCambiandoSchema && bow().frecciaIncoccata && match.schemaAttivo;
    }

    /// The nearest standing target to where the bow points now, now and then another.
    Ref<Node> pickTarget() {
        const SchemaArchery& schema = *game<ControllerArchery>().schemaAttivo;
        const float aim = angleOf(bow().arco->up());
        Ref<Node> best;
        float bestCost = 1e9F;
        for (const Ref<BersaglioArchery>& target : schema.listaBersagli) {
            if (!target->node().isActive() || !target->myCollider->isEnabled()) continue;
            const Vec3 to = target->node().position() - bow().centro->position();
            const float cost = std::abs(deltaAngle(0, angleOf(to) - aim)) + random().range(0.F, 25.F);
            if (cost < bestCost) {
                bestCost = cost;
                best = target->node();
            }
        }
        return best;
    }

    const ArcoArchery& bow() const {
        const ControllerArchery& match = game<ControllerArchery>();
        return *mine(match.arcoRosso, match.arcoBlu);
    }

    static float angleOf(Vec3 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg; }
    static Vec3 along(float angle) { return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), 0}; }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<ArcheryBot>();
}

}  // namespace brenvale::archery
