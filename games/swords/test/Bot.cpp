#include "tools/driver/bots/Bot.h"

#include <cmath>
#include <optional>

#include "engine/scene/Time.h"
#include "games/swords/ControllerSpade.h"
#include "games/swords/Spada.h"
#include "games/swords/layout.h"
#include "tools/driver/bots/BotScreen.h"

namespace brenvale::swords {
namespace {

/// Where it holds its sword before a throw, as red sees it: well to one side, so that its throw runs
/// straight up the side and clear of a sword held in the middle.
constexpr Vec2 kSpotX{2.5F, 7};
constexpr Vec2 kSpotY{-9, -5};
/// World units either way of a target's middle that it aims at.
constexpr float kAimSpread = 1.1F;
/// Seconds it takes to carry the sword to its spot, and that it waits there, the least and the most.
constexpr float kCarrySeconds = 0.35F;
constexpr Vec2 kSteady{0.5F, 1.5F};
/// The flick: world units and seconds.
constexpr float kFlick = 4;
constexpr float kFlickSeconds = 0.1F;
/// World units a second along y above which a rival's sword is coming.
constexpr float kIncoming = 20;
/// The chance that it tries to parry a sword that it sees coming.
constexpr float kParryChance = 0.55F;
/// Where along its blade it presses a waiting sword, and where its blade meets a parried one.
constexpr float kPressAlong = 1.6F;
constexpr float kParryAlong = 3.2F;

/// Draws its sword, carries it to one side, and flicks it at the target on that side; while it holds it,
/// it sometimes steps into the path of a sword that comes its way.
class SwordsBot final : public Bot {
    Routine play() override {
        while (true) {
            co_await until([this] {
                watch();
                const Ref<Spada> sword = own();
                return sword && sword->interactable && !sword->presa;
            });
            co_await react();
            const Ref<Spada> sword = own();
            if (!sword || !sword->interactable) continue;
            co_await pressAt(onScreen(sword->mesh->toWorld({0, kPressAlong, 0})));
            if (!sword->presa) {
                finger().lift();
                continue;
            }
            co_await hold(sword);
        }
    }

    Routine hold(Ref<Spada> sword) {
        const float hand = random().value() < 0.5F ? -1.F : 1.F;
        const Vec2 spot{hand * random().range(kSpotX.x, kSpotX.y), random().range(kSpotY.x, kSpotY.y)};
        finger().moveTo(onScreen(asWorld(spot)), speedFor(spot, kCarrySeconds));
        bool parrying = false;
        for (float waited = -kCarrySeconds, steady = random().range(kSteady.x, kSteady.y); waited < steady;
             waited += Time::delta()) {
            if (!sword || sword->isRotta) break;
            const std::optional<Mover> coming = watch();
            if (coming && !parrying) parrying = random().value() < kParryChance;
            if (!coming) parrying = false;
            if (parrying) parry(*coming, spot.y);
            co_await nextFrame();
        }
        if (!sword || sword->isRotta) {
            // Broken: let go without a flick, and take the next one.
            co_await realSeconds(0.1F);
            finger().lift();
            co_await nextFrame();
            co_return;
        }
        co_await flick(sword, hand);
    }

    Routine flick(Ref<Spada> sword, float hand) {
        co_await until([this, sword] {
            watch();
            return !sword || sword->velocita.length() < 0.02F || !sword->presa;
        });
        if (!sword) co_return;
        const Vec2 aim{hand * kTarget.x + random().range(-kAimSpread, kAimSpread), kTarget.y};
        const Vec2 from = sword->mesh->position().xy() * ahead();
        const Vec2 finger = from + (aim - from).normalized() * kFlick;
        co_await slideTo(onScreen(asWorld(finger)), kFlickSeconds);
        this->finger().lift();
        co_await nextFrame();
    }

    /// Puts its blade across the path of a sword that comes its way.
    void parry(const Mover& coming, float spotY) {
        const float meet = spotY + kParryAlong;
        if (std::abs(coming.velocity.y) < 1) return;
        const float seconds = (meet - coming.position.y) / coming.velocity.y;
        if (seconds < 0) return;
        const float x = coming.position.x + coming.velocity.x * seconds;
        finger().moveTo(onScreen(asWorld({x, spotY})));
    }

    /// The rival's sword that flies its way, as it was seen a moment ago, as red would see it.
    std::optional<Mover> watch() {
        std::optional<Mover> present;
        const ControllerSpade& match = game<ControllerSpade>();
        if (Time::delta() > 0 && match.containerSpade) {
            for (const Ref<Spada>& each : match.containerSpade->getAllBelow<Spada>()) {
                if (each->giocatore == side() || each->presa || each->interactable || each->isRotta) continue;
                const Vec2 velocity = each->velocita / Time::delta() * ahead();
                if (velocity.y > -kIncoming) continue;
                present = Mover{each->mesh->position().xy() * ahead(), velocity};
            }
        }
        return sight_.see(present);
    }

    Ref<Spada> own() const {
        const ControllerSpade& match = game<ControllerSpade>();
        return mine(match.spadaRossa, match.spadaBlu);
    }

    Vec3 asWorld(Vec2 redsPoint) const { return Vec3(redsPoint * ahead(), 0); }

    /// Screen heights a second to get from the finger to `spot` in `seconds`.
    float speedFor(Vec2 spot, float seconds) {
        return distance(finger().position(), onScreen(asWorld(spot))) / seconds / BotScreen::size().y;
    }

    Sight<std::optional<Mover>> sight_;
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<SwordsBot>();
}

}  // namespace brenvale::swords
