#include "app/content/kit/screenJoystick.h"

#include "app/content/Content.h"
#include "app/content/kit/FloatingStick.h"
#include "app/content/kit/sides.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace brenvale {
namespace {

constexpr int kCanvasOrder = -10;   // Under the shell's display, so that the exit button keeps its touches.
constexpr float kReach = 0.4F;      // The share of the screen's height in which a thumb may land.
constexpr float kDeadzone = 0.12F;  // A thumb rolls this much just by landing.
// Canvas units.
constexpr float kBaseSize = 290;
constexpr float kKnobSize = 136;
constexpr float kTravel = 90;
constexpr float kInset = 190;

UiRect& stickBase(UiRect& area, Giocatore side, StickPlace place) {
    const float across = static_cast<float>(place) - 1;
    const Vec2 anchor = Anchor::kCenter + forSide(side, {across / 2, -0.5F});
    UiRect& base =
        area.child("Base").pin(anchor, forSide(side, {-across * kInset, kInset}), {kBaseSize, kBaseSize});
    base.setPivot(Anchor::kCenter);
    base.add<Image>(bySide(side, shared::art::stickBaseRed, shared::art::stickBaseBlue))
        ->setTouchTarget(false);
    return base;
}

}  // namespace

Ref<JoystickMobile> screenJoystick(Node& root, Giocatore side, StickPlace place) {
    UiRect& screen = root.child("Joystick").add<Canvas>(kCanvasOrder)->rect();
    const Ref<JoystickMobile> joystick = screen.add<JoystickMobile>();
    joystick->distanzaMassima = kTravel;
    joystick->deadzone = kDeadzone;

    UiRect& trigger =
        screen.child("Trigger").stretch({0, bySide(side, 0.F, 1 - kReach)}, {1, bySide(side, kReach, 1.F)});
    trigger.add<Graphic>();
    joystick->triggerJoystick = trigger.node();

    UiRect& base = stickBase(screen, side, place);
    joystick->graficaJoystick = base.node();
    joystick->limitatoreDistanzaMassima = base.child("Limit").pin(Anchor::kCenter, {}, {});
    joystick->manopola = base.child("Knob").pin(Anchor::kCenter, {}, {kKnobSize, kKnobSize});
    joystick->manopola->add<Image>(bySide(side, shared::art::stickKnobRed, shared::art::stickKnobBlue))
        ->setTouchTarget(false);
    screen.add<FloatingStick>();
    return joystick;
}

}  // namespace brenvale
