/*
 * Answers questions about input from what InputSystem holds. Presses come from the frames' or the
 * steps' snapshot, depending on whether a physics step is running, while wheel and text belong to
 * the frame and read the same in every step of it. Asking may itself take the frame's snapshot, if
 * nobody has done so yet.
 */
#include "engine/input/Input.h"

#include "engine/input/internal/InputSystem.h"
#include "engine/services/Application.h"

namespace brenvale::Input {
namespace {

using Stage = PressReading::Stage;

const Snapshot& snapshot() {
    return InputSystem::current().snapshot();
}

bool wentDown(PressSource source) {
    return snapshot().stageOf(source) == Stage::Began;
}

bool held(PressSource source) {
    // The snapshot that shows the press beginning counts as held; the one that shows its end does
    // not.
    return wentDown(source) || snapshot().stageOf(source) == Stage::Held;
}

bool wentUp(PressSource source) {
    return snapshot().stageOf(source) == Stage::Ended;
}

}  // namespace

std::span<const Finger> fingers() {
    return snapshot().fingers;
}

int fingerCount() {
    return static_cast<int>(fingers().size());
}

std::optional<Finger> finger(int id) {
    for (const Finger& each : fingers()) {
        if (each.id == id) return each;
    }
    return std::nullopt;
}

bool hasMouse() {
    return Application::platform() == Platform::Desktop;
}

Vec2 mousePosition() {
    return snapshot().mousePosition.pixels;
}

Vec2 mouseViewport() {
    return snapshot().mousePosition.viewport;
}

bool mouseWentDown(MouseButton button) {
    return wentDown(PressSource::of(button));
}

bool mouseHeld(MouseButton button) {
    return held(PressSource::of(button));
}

bool mouseWentUp(MouseButton button) {
    return wentUp(PressSource::of(button));
}

bool mouseWasCancelled(MouseButton button) {
    // The stage is checked first because find's result is followed without a test of its own.
    return mouseWentUp(button) && snapshot().find(PressSource::of(button))->cancelled;
}

Vec2 wheel() {
    return InputSystem::current().thisFrame().wheel;
}

bool keyWentDown(Key key) {
    return wentDown(PressSource::of(key));
}

bool keyHeld(Key key) {
    return held(PressSource::of(key));
}

bool keyWentUp(Key key) {
    return wentUp(PressSource::of(key));
}

std::string_view typedText() {
    return InputSystem::current().thisFrame().text;
}

void setTextEntry(bool on) {
    InputSystem::current().textEntry = on;
}

bool textEntry() {
    return InputSystem::current().textEntry;
}

}  // namespace brenvale::Input
