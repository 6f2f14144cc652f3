#pragma once

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "app/match/Giocatore.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// Where a side's stick rests, as the player sees it from their own end.
enum class StickPlace { Left, Middle, Right };

/// A side's thumb stick, on a canvas of its own. It is always in view; a thumb that lands anywhere on the
/// side's end of the screen brings it there, and steers by sliding from that spot. For a computer match, hand
/// its node to `controlliGiocatoreCPU`.
Ref<JoystickMobile> screenJoystick(Node& root, Giocatore side, StickPlace place = StickPlace::Right);

/// Binds the target's OnJoystickPress, OnJoystickKeep and OnJoystickRelease.
template <class Target>
void bindJoystick(JoystickMobile& joystick, Ref<Target> target) {
    joystick.eventoOnPress.bind(target, &Target::OnJoystickPress);
    joystick.eventoOnKeep.bind(target, &Target::OnJoystickKeep);
    joystick.eventoOnRelease.bind(target, &Target::OnJoystickRelease);
}

}  // namespace brenvale
