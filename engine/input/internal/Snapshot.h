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
        bool cancelled;
    };

    std::vector<Finger> fingers;
    /// The mouse buttons and keys that are down or have just come up.
    std::vector<Switch> switches;
    ScreenPoint mousePosition;

    const Switch* find(PressSource source) const {
        for (const Switch& entry : switches) {
            if (entry.source == source) return &entry;
        }
        return nullptr;
    }

    PressReading::Stage stageOf(PressSource source) const {
        const Switch* entry = find(source);
        return entry != nullptr ? entry->stage : PressReading::Stage::Unseen;
    }
};

}  // namespace brenvale
