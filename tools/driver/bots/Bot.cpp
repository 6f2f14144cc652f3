#include "tools/driver/bots/Bot.h"

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "app/content/kit/screenJoystick.h"
#include "app/game-parts/Joystick.h"
#include "app/match/ControllerLivello.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "tools/driver/bots/BotScreen.h"

namespace brenvale {
namespace {

constexpr float kTapSeconds = 0.06F;
constexpr float kHandRest = 0.15F;  // Screen heights from the player's own edge.
constexpr float kFullLean = 1.5F;   // A thumb at full tilt is well past the end of the knob's travel.
constexpr float kWorldLean = 1.4F;  // The same for a stick on the field, in world units.

/// How far to lean, in travels of the knob, for a direction of this length.
float leanFor(const JoystickMobile& stick, float length) {
    constexpr int kSteps = 20;
    for (int step = 0; step < kSteps; ++step) {
        const float share = static_cast<float>(step) / kSteps;
        if (stick.curvaSensibilita.evaluate(share) > length + 0.01F) return lerp(stick.deadzone, 1.F, share);
    }
    return kFullLean;
}

}  // namespace

void Bot::join(Giocatore side, std::uint64_t seed) {
    side_ = side;
    ownStick_ = nullptr;
    random_.seed(seed * 2 + (isRed() ? 0 : 1));
    const Vec2 rest = scale(BotScreen::size(), Vec2{0.5F, isRed() ? kHandRest : 1 - kHandRest});
    const int firstKey = isRed() ? 100 : 200;
    for (int index = 0; index < kFingers; ++index)
        fingers_.emplace_back(firstKey + index, rest, random_.nextBits());
    startRoutine(play());
}

void Bot::onLateFrame() {
    for (BotFinger& each : fingers_) each.advance(Time::realDelta());
}

void Bot::onDisable() {
    for (BotFinger& each : fingers_) each.lift();
}

Vec2 Bot::onScreen(Vec3 worldPoint) {
    return BotScreen::fromViewport(Camera::main()->worldToViewport(worldPoint).xy());
}

const JoystickMobile& Bot::ownStick() const {
    if (!ownStick_) {
        const auto sticks =
            game<ControllerLivello>().node().getAllBelow<JoystickMobile>(Search::IncludeInactive);
        ownStick_ = sticks.at(mine(0U, 1U));
    }
    return *ownStick_;
}

Mover Bot::asRed(const Body2D& body) const {
    return {body.position() * ahead(), body.velocity() * ahead()};
}

Wait Bot::react() {
    return realSeconds(kReactionTime * random_.range(0.8F, 1.3F));
}

Routine Bot::pressAt(Vec2 point, int index) {
    finger(index).lift();
    co_await slideTo(point, 0, index);
    finger(index).press();
    co_await nextFrame();
}

Routine Bot::slideTo(Vec2 point, float seconds, int index) {
    BotFinger& moving = finger(index);
    const float heights = distance(moving.position(), point) / BotScreen::size().y;
    moving.moveTo(point, seconds > 0 ? heights / seconds : BotFinger::kTopSpeed);
    do {
        co_await nextFrame();
    } while (!moving.hasArrived());
}

Routine Bot::tap(Vec2 point, int index) {
    co_await pressAt(point, index);
    co_await realSeconds(kTapSeconds);
    finger(index).lift();
    co_await nextFrame();
}

Routine Bot::swipe(Vec2 from, Vec2 to, float seconds, int index) {
    co_await pressAt(from, index);
    co_await slideTo(to, seconds, index);
    finger(index).lift();
    co_await nextFrame();
}

void Bot::steer(Vec2 centre, Vec2 offset, int index) {
    BotFinger& thumb = finger(index);
    thumb.moveTo(thumb.isDown() ? centre + offset : centre);
    if (thumb.hasArrived()) thumb.press();
}

void Bot::holdStick(const JoystickMobile& stick, Vec2 direction, int index) {
    BotFinger& thumb = finger(index);
    // A thumb that was down when the stick was switched off, or that missed it, holds nothing: a person
    // would lift it and take the stick again.
    if (thumb.isDown() && !stick.isPremuto) thumb.lift();
    const Vec2 centre = BotScreen::fromViewport(stickViewport(stick));
    if (!stick.IsInteractable()) {
        thumb.moveTo(centre);
        return;
    }
    const float reach =
        leanFor(stick, direction.length()) * stick.distanzaMassima * BotScreen::kPixelsPerUnit;
    if (thumb.isNear(centre)) thumb.press();
    steer(centre, direction.normalized() * reach, index);
}

void Bot::holdStick(const Joystick& stick, Vec2 direction, int index) {
    const Vec2 middle = stick.node().position().xy();
    const Vec2 centre = onScreen(middle);
    steer(centre, onScreen(middle + direction * kWorldLean) - centre, index);
    // The view may be shaking, so near is near enough.
    if (finger(index).isNear(centre)) finger(index).press();
}

}  // namespace brenvale
