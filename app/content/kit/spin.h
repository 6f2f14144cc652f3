#pragma once

#include "VelmoFramework/Scripts/tween/VelmoTween.h"

namespace brenvale {

/// Turns `node` by `degrees` about its own z axis (the view axis of a 2D game) in `seconds`, the whole way
/// round: 360 is one full turn and -720 two the other way, where a rotation tween would take the shorter
/// way and not move at all. It is a number tween (VelmoTween::Valore) from 0 to `degrees` on the node, so
/// it chains, delays and cancels as any other; the turn starts from the node's pose at its first step.
TweenRef spin(Ref<Node> node, float degrees, float seconds);

}  // namespace brenvale
