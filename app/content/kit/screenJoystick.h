#pragma once

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "app/content/kit/stage.h"
#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Where a side's stick rests, as the player sees it from their own end.
enum class StickPlace { Left, Middle, Right };

/// How far a stick's knob travels from the middle of its base, in canvas units, unless a game asks for more
/// or less. The base is drawn in proportion.
inline constexpr float kStickTravel = 90;

/// A side's thumb stick, on a canvas of its own. It is dynamic: a thumb that lands anywhere on the side's end
/// of the screen brings the base there and steers by sliding from that spot, and the base goes when the
/// thumb lifts. A faint ring at its home shows where a thumb may land, while the stick is switched on. For a
/// computer match, hand its node to `controlliGiocatoreCPU`, which takes the ring away too.
Ref<JoystickMobile> screenJoystick(Node& root, Giocatore side, StickPlace place = StickPlace::Right,
                                   float travel = kStickTravel);

/// The viewport point of the screen on which a kit stick's base stands: under the thumb that holds it, or
/// else its home. It is the same at every resolution of one aspect ratio.
Vec2 stickViewport(const JoystickMobile& stick);
/// The same in pixels.
Vec2 stickOnScreen(const JoystickMobile& stick);

/// The point of the world that the main camera shows under the stick's base, `depth` in front of it: by
/// default on the field of a 2D game.
Vec3 stickWorldPoint(const JoystickMobile& stick, float depth = kCamera2DDistance);

/// Binds the target's OnJoystickPress, OnJoystickKeep and OnJoystickRelease.
template <class Target>
void bindJoystick(JoystickMobile& joystick, Ref<Target> target) {
    joystick.eventoOnPress.bind(target, &Target::OnJoystickPress);
    joystick.eventoOnKeep.bind(target, &Target::OnJoystickKeep);
    joystick.eventoOnRelease.bind(target, &Target::OnJoystickRelease);
}

}  // namespace brenvale
