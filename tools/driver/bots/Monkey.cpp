/*
 * Runs each finger through its own endless routine of pause, press, random strokes and lift. The
 * loops have no end of their own and go on until the routines are stopped from outside.
 */
#include "tools/driver/bots/Monkey.h"

#include "app/shell/Controller.h"
#include "engine/ui/UiRect.h"
#include "tools/driver/bots/BotScreen.h"

namespace brenvale {
namespace {

constexpr float kOwnHalfShare = 0.75F;

bool isNearExit(Vec2 point) {
    // A circle of half the button's diagonal, widened by the largest aim error, so that a press
    // landing a little off still misses the button.
    const Rect button = Controller::Instance()->UI_gruppoUscita->screenBounds();
    return distance(point, BotScreen::fromPixels(button.center())) <
           BotScreen::fromPixels(button.size().length() / 2) + BotFinger::kAimError * BotScreen::size().x;
}

}  // namespace

Routine Monkey::play() {
    for (int index = 1; index < kFingers; ++index) startRoutine(fidget(index));
    co_await fidget(0);
}

Routine Monkey::fidget(int index) {
    // The later fingers come down seldom: touch areas hold only a few at once, and would take no others.
    const float longestPause = 0.4F + 2.5F * static_cast<float>(index);
    while (true) {
        co_await realSeconds(random().range(0.F, longestPause));
        co_await pressAt(anyPoint(), index);
        for (int strokes = random().range(0, 3); strokes > 0; --strokes) {
            co_await slideTo(anyPoint(), random().range(0.05F, 0.6F), index);
        }
        co_await realSeconds(random().range(0.F, 0.2F));
        finger(index).lift();
    }
}

Vec2 Monkey::anyPoint() {
    while (true) {
        // Three draws in four keep to the own half and the rest may fall anywhere, so about 0.75 +
        // 0.25 / 2 = 87.5% land there.
        const float reach = random().value() < kOwnHalfShare ? 0.5F : 1;
        const float depth = random().range(0.F, reach);
        const Vec2 point = scale(BotScreen::size(), Vec2{random().value(), isRed() ? depth : 1 - depth});
        if (!isNearExit(point)) return point;
    }
}

}  // namespace brenvale
