#pragma once

#include "app/content/kit/touchArea.h"
#include "app/game-parts/Joystick.h"
#include "app/match/Giocatore.h"

namespace brenvale {

/// A side's stick lying in the x-y plane at `place`, about three world units wide. Its touch area is below
/// its node, so hiding that takes the whole control away. An emblem may be added under `manopola`, in the
/// order kStickEmblemOrder. A thumb that slides off `reach` keeps its last lean, so make that generous.
Ref<Joystick> worldJoystick(Node& parent, Giocatore side, Vec2 place, Reach reach);

inline constexpr int kStickEmblemOrder = 202;

}  // namespace brenvale
