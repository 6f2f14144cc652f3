#pragma once

#include <vector>

#include "engine/input/Finger.h"
#include "engine/input/internal/Press.h"

namespace brenvale {

/// What one frame, or one physics step, sees of the input.
struct Snapshot {
    struct Switch {
        PressSource source;
        PressReading::Stage stage;
    };

    std::vector<Finger> fingers;
    /// The mouse buttons and keys that are down or have just come up.
    std::vector<Switch> switches;
    Vec2 mousePosition;

    PressReading::Stage stageOf(PressSource source) const {
        for (const Switch& entry : switches) {
            if (entry.source == source) return entry.stage;
        }
        return PressReading::Stage::Unseen;
    }
};

}  // namespace brenvale
