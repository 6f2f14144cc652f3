#pragma once

#include "app/game-parts/Joystick.h"
#include "app/match/Giocatore.h"

namespace brenvale {

/// The ground of a 2D field on which a thumb works a stick. One that slides off it keeps its last lean, so
/// make it generous; the reaches of two sticks must not overlap.
struct StickReach {
    Vec2 centre;
    Vec2 size;
};

/// A side's stick lying in the x-y plane at `place`, about three world units wide. Its touch area is below
/// its node, so hiding that takes the whole control away. An emblem may be added under `manopola`, in the
/// order kStickEmblemOrder.
Ref<Joystick> worldJoystick(Node& parent, Giocatore side, Vec2 place, StickReach reach);

inline constexpr int kStickEmblemOrder = 202;

}  // namespace brenvale
