#pragma once

#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"

namespace brenvale {

// What keeps scenery and creatures alive while nothing happens.

/// Plays `clip` over and over while the node is active.
Ref<ClipPlayer> loop(Node& node, Clip clip);

/// Rocks the node about z, by `degrees` either way. It runs in real time unless it is told otherwise.
Ref<Pendolo> swing(Node& node, float degrees, float cyclesPerSecond);

/// True for a moment at the end of each `period`. Give neighbours different clocks or periods.
inline bool isBlinking(float clock, float period) {
    constexpr float kShutSeconds = 0.13F;
    return repeat(clock, period) > period - kShutSeconds;
}

}  // namespace brenvale
