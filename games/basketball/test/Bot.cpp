#include "tools/driver/bots/Bot.h"

#include "VelmoFramework/Scripts/input/Draggable.h"
#include "app/content/kit/sides.h"
#include "games/basketball/ControllerBasket.h"
#include "games/basketball/layout.h"

namespace brenvale::basketball {
namespace {

constexpr float kFlickSeconds = 0.18F;
/// What practice teaches: the finger's speed, in units a second, for each unit between it and the basket.
constexpr float kFlickForDistance = 2.3F;
// No two flicks are alike.
constexpr float kStrengthError = 0.2F;
constexpr float kDegreesOfError = 7;

/// Chases a loose ball, takes it to a spot in its own half, takes aim and flicks.
class BasketBot final : public Bot {
    struct BallView {
        Vec3 position;
        Vec3 velocity;
        bool isMine = false;
    };

    Routine play() override {
        while (true) {
            co_await chase();
            co_await react();
            if (match().pallaInMano && isInMyHalf()) co_await shoot();
            finger().lift();
            co_await nextFrame();
        }
    }

    Routine chase() {
        Sight<BallView> sight;
        sight.see({});
        while (true) {
            co_await nextFrame();
            const BallView ball = sight.see(look());
            if (!ball.isMine) continue;
            const Vec2 guess = onScreen(ball.position + ball.velocity.withY(0) * kReactionTime);
            const bool isThere = finger().isNear(guess);
            finger().moveTo(guess);
            if (isThere) break;
        }
        finger().press();
    }

    Routine shoot() {
        const Vec3 spot =
            atEnd(side(), {random().range(-3.F, 3.F), kCarryHeight, random().range(-9.F, -7.F)});
        co_await slideTo(onScreen(spot), 0.4F);
        co_await realSeconds(random().range(0.25F, 0.5F));

        const Vec3 toBasket = (atEnd(Inverso(side()), kRimCentre) - spot).withY(0);
        // One draw a statement: a compiler may work out the operands of one expression in either order.
        const float strength = kFlickForDistance * (1 + kStrengthError * scatter());
        const float aimError = kDegreesOfError * scatter();
        const Vec3 flick = Quat::angleAxis(aimError, Vec3::up()) * toBasket * strength;
        co_await slideTo(onScreen(spot + flick * kFlickSeconds), kFlickSeconds);
    }

    /// From -1 to 1, and mostly near 0.
    float scatter() {
        const float first = random().value();
        return first - random().value();
    }

    BallView look() const {
        const Body3D& ball = *match().pallaRigid;
        const bool isLoose =
            ball.isDynamic() && !match().pallaInMano && match().draggablePalla->vincoliMassimiSuOggetto > 0;
        return {ball.position(), ball.velocity(),
                isLoose && isInMyHalf() && ball.position().y < kRimCentre.y};
    }

    bool isInMyHalf() const { return match().PallaInCampoSud() == isRed(); }
    static const ControllerBasket& match() { return game<ControllerBasket>(); }
};

}  // namespace

Ref<Bot> addBot(Node& node) {
    return node.add<BasketBot>();
}

}  // namespace brenvale::basketball
