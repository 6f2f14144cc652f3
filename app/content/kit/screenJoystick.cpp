#include "app/content/kit/screenJoystick.h"

#include "app/content/Content.h"
#include "app/content/kit/sides.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace brenvale {
namespace {

constexpr int kCanvasOrder = -10;   // Under the shell's display, so that the exit button keeps its touches.
constexpr float kReach = 0.4F;      // The share of the screen's height in which a thumb may land.
constexpr float kDeadzone = 0.12F;  // A thumb rolls this much just by landing.
constexpr float kHomeAlpha = 0.3F;  // The ring at home is a hint, not a control.
constexpr const char* kHome = "Home";
// Canvas units.
constexpr float kBaseSize = 290;
constexpr float kKnobSize = 136;
constexpr float kInset = 190;

Sprite baseArt(Giocatore side) {
    return bySide(side, shared::art::stickBaseRed, shared::art::stickBaseBlue);
}

UiRect& atHome(UiRect& area, const char* name, Giocatore side, StickPlace place, float size) {
    const float across = static_cast<float>(place) - 1;
    const Vec2 anchor = Anchor::kCenter + forSide(side, {across / 2, -0.5F});
    UiRect& rect = area.child(name).pin(anchor, forSide(side, {-across * kInset, kInset}), {size, size});
    rect.setPivot(Anchor::kCenter);
    return rect;
}

}  // namespace

Ref<JoystickMobile> screenJoystick(Node& root, Giocatore side, StickPlace place, float travel) {
    UiRect& screen = root.child("Joystick").add<Canvas>(kCanvasOrder)->rect();
    const Ref<JoystickMobile> joystick = screen.add<JoystickMobile>();
    joystick->tipoJoystick = JoystickMobile::TipoJoystick::Dinamico;
    joystick->distanzaMassima = travel;
    joystick->deadzone = kDeadzone;
    const float baseSize = kBaseSize * travel / kStickTravel;

    UiRect& trigger =
        screen.child("Trigger").stretch({0, bySide(side, 0.F, 1 - kReach)}, {1, bySide(side, kReach, 1.F)});
    trigger.add<Graphic>();
    joystick->triggerJoystick = trigger.node();

    // The ring lies on the touch area, whose edge at the side's end is the screen's, so that it goes
    // whenever the stick is switched off and never invites a thumb that would do nothing.
    atHome(trigger, kHome, side, place, baseSize)
        .add<Image>(baseArt(side), Color::white().withAlpha(kHomeAlpha))
        ->setTouchTarget(false);

    UiRect& base = atHome(screen, "Base", side, place, baseSize);
    base.add<Image>(baseArt(side))->setTouchTarget(false);
    joystick->graficaJoystick = base.node();
    joystick->limitatoreDistanzaMassima = base.child("Limit").pin(Anchor::kCenter, {}, {});
    joystick->manopola = base.child("Knob").pin(Anchor::kCenter, {}, {kKnobSize, kKnobSize});
    joystick->manopola->add<Image>(bySide(side, shared::art::stickKnobRed, shared::art::stickKnobBlue))
        ->setTouchTarget(false);
    return joystick;
}

Vec2 stickViewport(const JoystickMobile& stick) {
    const Ref<Node> home = stick.node().find(kHome);
    const Node& base = *(stick.isPremuto || !home ? stick.graficaJoystick : home);
    const Canvas& canvas = *stick.node().getAbove<Canvas>();
    return canvas.localToViewport(canvas.positionOf(base).xy());
}

Vec2 stickOnScreen(const JoystickMobile& stick) {
    return scale(stickViewport(stick), Screen::size());
}

Vec3 stickWorldPoint(const JoystickMobile& stick, float depth) {
    return Camera::main()->viewportToWorld({stickViewport(stick), depth});
}

}  // namespace brenvale
