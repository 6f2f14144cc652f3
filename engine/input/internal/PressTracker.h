#pragma once

#include <vector>

#include "engine/input/internal/Press.h"
#include "engine/input/internal/Snapshot.h"

namespace brenvale {

/// Turns presses, reported at any moment, into two series of snapshots: the frames' and the physics steps'.
class PressTracker {
public:
    void press(PressSource source, ScreenPoint position);
    void move(PressSource source, ScreenPoint position);
    void release(PressSource source);
    void cancelAll();

    void moveMouse(ScreenPoint position);
    /// As last reported, which may be ahead of the snapshots.
    ScreenPoint mousePosition() const { return mousePosition_; }

    void takeFrameSnapshot();
    void takeStepSnapshot();
    const Snapshot& frameSnapshot() const { return frame_; }
    const Snapshot& stepSnapshot() const { return step_; }

private:
    Press* findDown(PressSource source);
    int freeFingerId() const;
    void forgetFinished();
    void take(Snapshot& snapshot, PressReading Press::* reader);

    /// Oldest first.
    std::vector<Press> presses_;
    ScreenPoint mousePosition_;
    Snapshot frame_;
    Snapshot step_;
};

}  // namespace brenvale
