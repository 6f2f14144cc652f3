/*
 * Keeps presses in a list until both readers, the frames and the physics steps, are done with
 * them. Reports change only the press; each snapshot then moves its own reader's PressReading on
 * by one stage at most and copies the result out. The frames lead: their snapshot hands out finger
 * ids, and a step passes over a press that no frame has seen.
 */
#include "engine/input/internal/PressTracker.h"

#include <algorithm>

namespace brenvale {
namespace {

using Stage = PressReading::Stage;

/// While time stands still no physics step runs. Taps made meanwhile wait this long for one, and are then
/// dropped rather than replayed when the game goes on.
constexpr int kFramesToWaitForAStep = 30;

// The release is ignored while a press is unseen, so a tap shorter than a frame still shows Began,
// then Ended in the next snapshot.
Stage nextStage(Stage stage, bool released) {
    switch (stage) {
        case Stage::Unseen: return Stage::Began;
        case Stage::Began:
        case Stage::Held: return released ? Stage::Ended : Stage::Held;
        default: return Stage::Over;
    }
}

void advance(PressReading& reading, const Press& press) {
    reading.stage = nextStage(reading.stage, press.released);
    const bool began = reading.stage == Stage::Began;
    // Needs the position of the previous reading, so it comes before that is overwritten. A finger
    // that lands at x 100 and is at 130 by the snapshot shows Began at 100, then a delta of 30.
    reading.delta = began ? Vec2{} : press.latest.pixels - reading.position.pixels;
    reading.position = began ? press.start : press.latest;
}

FingerPhase phaseOf(const PressReading& reading, const Press& press) {
    if (reading.stage == Stage::Began) return FingerPhase::Began;
    if (reading.stage == Stage::Ended) return press.cancelled ? FingerPhase::Cancelled : FingerPhase::Ended;
    return reading.delta == Vec2{} ? FingerPhase::Stationary : FingerPhase::Moved;
}

void add(Snapshot& snapshot, const PressReading& reading, const Press& press) {
    if (press.source.kind == PressKind::Finger) {
        snapshot.fingers.push_back({press.fingerId, reading.position.pixels, reading.delta,
                                    phaseOf(reading, press), reading.position.viewport});
        return;
    }
    snapshot.switches.push_back({press.source, reading.stage, press.cancelled});
    // A click belongs where it was made, even if the mouse has moved on since.
    if (press.source.kind == PressKind::MouseButton) snapshot.mousePosition = reading.position;
}

bool finished(const Press& press) {
    if (press.byFrames.stage != Stage::Over) return false;
    const Stage steps = press.bySteps.stage;
    // Relies on the order of Stage: Ended and Over both pass. A press whose beginning a step has
    // seen is kept, however long it takes, until a step sees its end.
    return steps >= Stage::Ended || (steps == Stage::Unseen && press.framesSinceEnd > kFramesToWaitForAStep);
}

}  // namespace

void PressTracker::press(PressSource source, ScreenPoint position) {
    // Only a press still down blocks a new one; after a release the same source gets a second
    // entry.
    if (findDown(source)) return;
    Press& press = presses_.emplace_back();
    press.source = source;
    press.start = position;
    press.latest = position;
}

void PressTracker::move(PressSource source, ScreenPoint position) {
    if (Press* press = findDown(source)) press->latest = position;
}

void PressTracker::release(PressSource source) {
    if (Press* press = findDown(source)) press->released = true;
}

void PressTracker::cancelAll() {
    for (Press& press : presses_) {
        if (!press.released) press.released = press.cancelled = true;
    }
}

void PressTracker::moveMouse(ScreenPoint position) {
    mousePosition_ = position;
    for (Press& press : presses_) {
        if (press.source.kind == PressKind::MouseButton && !press.released) press.latest = position;
    }
}

void PressTracker::takeFrameSnapshot() {
    // Comes before ids are given out, so that the id of a finger now gone is free again.
    forgetFinished();
    for (Press& press : presses_) {
        if (press.source.kind == PressKind::Finger && press.fingerId == Press::kNoId) {
            press.fingerId = freeFingerId();
        }
    }
    take(frame_, &Press::byFrames);
}

void PressTracker::takeStepSnapshot() {
    take(step_, &Press::bySteps);
}

Press* PressTracker::findDown(PressSource source) {
    const auto found = std::ranges::find_if(
        presses_, [source](const Press& press) { return press.source == source && !press.released; });
    return found == presses_.end() ? nullptr : &*found;
}

int PressTracker::freeFingerId() const {
    // With 0 and 2 taken the answer is 1. Buttons and keys hold kNoId, which never matches.
    int id = 0;
    while (std::ranges::find(presses_, id, &Press::fingerId) != presses_.end()) ++id;
    return id;
}

void PressTracker::forgetFinished() {
    for (Press& press : presses_) {
        // The last snapshot has shown the end. Moving on here, not in take, lets the press be
        // dropped before the new snapshot.
        if (press.byFrames.stage == Stage::Ended) press.byFrames.stage = Stage::Over;
        if (press.byFrames.stage == Stage::Over) ++press.framesSinceEnd;
    }
    std::erase_if(presses_, finished);
}

void PressTracker::take(Snapshot& snapshot, PressReading Press::* reader) {
    snapshot.fingers.clear();
    snapshot.switches.clear();
    snapshot.mousePosition = mousePosition_;
    // Oldest first, so two quick clicks show as Began, Ended, Began, Ended over four snapshots.
    for (Press& press : presses_) {
        // A second click waits until the first has left the snapshot. Fingers need not: each has its own id.
        if (snapshot.stageOf(press.source) != Stage::Unseen) continue;
        // Frames meet a press first, and give a finger its id.
        if (reader == &Press::bySteps && press.byFrames.stage == Stage::Unseen) continue;
        PressReading& reading = press.*reader;
        advance(reading, press);
        if (reading.inSnapshot()) add(snapshot, reading, press);
    }
}

}  // namespace brenvale
