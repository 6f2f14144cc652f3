#pragma once

#include "engine/math/Vec2.h"

namespace brenvale {

enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one input snapshot.
struct Finger {
    int id = 0;     ///< The smallest number free when the finger landed; it stays until the finger is gone.
    Vec2 position;  ///< Pixels from the picture's lower left.
    Vec2 delta;     ///< Pixels moved since the previous snapshot.
    FingerPhase phase = FingerPhase::Began;
    /// The position as a viewport point of the screen, 0 to 1 across and up. Rules that turn a finger into
    /// a point of the world or of a canvas start from this, which is the same at every resolution of one
    /// aspect ratio, where pixels would round differently on each.
    Vec2 viewport;

    bool began() const { return phase == FingerPhase::Began; }
    /// Lifted or cancelled: this snapshot is the last that holds the finger.
    bool ended() const { return phase == FingerPhase::Ended || phase == FingerPhase::Cancelled; }
};

}  // namespace brenvale
