#pragma once

#include <cstdint>

#include "engine/input/Key.h"
#include "engine/input/ScreenPoint.h"
#include "engine/math/Vec2.h"

namespace brenvale {

enum class PressKind { Finger, MouseButton, Key };

/// What is being pressed: a reporter's finger key, a mouse button or a key.
struct PressSource {
    PressKind kind = PressKind::Finger;
    std::int64_t code = 0;

    static PressSource ofFinger(std::int64_t key) { return {PressKind::Finger, key}; }
    static PressSource of(MouseButton button) { return {PressKind::MouseButton, static_cast<int>(button)}; }
    static PressSource of(Key key) { return {PressKind::Key, static_cast<int>(key)}; }

    bool operator==(const PressSource&) const = default;
};

/// How far one reader has got with a press. Each snapshot moves it on by one stage at most.
struct PressReading {
    enum class Stage { Unseen, Began, Held, Ended, Over };

    Stage stage = Stage::Unseen;
    ScreenPoint position;
    /// In pixels.
    Vec2 delta;

    bool inSnapshot() const { return stage != Stage::Unseen && stage != Stage::Over; }
};

/// A finger, button or key from going down until frames and physics steps have both seen it go up.
struct Press {
    static constexpr int kNoId = -1;

    PressSource source;
    ScreenPoint start;
    ScreenPoint latest;
    bool released = false;
    bool cancelled = false;
    int fingerId = kNoId;
    int framesSinceEnd = 0;
    PressReading byFrames;
    PressReading bySteps;
};

}  // namespace brenvale
