/*
 * Passes reports on to the world's input state: presses and moves to the tracker, wheel and text
 * to the sums for the next frame. Each call goes through InputSystem::current(), which first takes
 * this frame's snapshot if it is still due, so a report does not slip into the present frame.
 */
#include "engine/input/InputQueue.h"

#include "engine/input/internal/InputSystem.h"

namespace brenvale::InputQueue {
namespace {

PressTracker& presses() {
    return InputSystem::current().presses();
}

}  // namespace

void fingerDown(FingerKey finger, Vec2 position) {
    presses().press(PressSource::ofFinger(finger), ScreenPoint::ofPixels(position));
}

void fingerMove(FingerKey finger, Vec2 position) {
    presses().move(PressSource::ofFinger(finger), ScreenPoint::ofPixels(position));
}

void fingerDownAtViewport(FingerKey finger, Vec2 viewport) {
    presses().press(PressSource::ofFinger(finger), ScreenPoint::ofViewport(viewport));
}

void fingerMoveToViewport(FingerKey finger, Vec2 viewport) {
    presses().move(PressSource::ofFinger(finger), ScreenPoint::ofViewport(viewport));
}

void fingerUp(FingerKey finger) {
    presses().release(PressSource::ofFinger(finger));
}

void mouseMove(Vec2 position) {
    presses().moveMouse(ScreenPoint::ofPixels(position));
}

void mouseDown(MouseButton button) {
    // A button goes down where the mouse was last reported, so mouseMove must come before it.
    presses().press(PressSource::of(button), presses().mousePosition());
}

void mouseUp(MouseButton button) {
    presses().release(PressSource::of(button));
}

void wheel(Vec2 notches) {
    InputSystem::current().nextFrame().wheel += notches;
}

void keyDown(Key key) {
    presses().press(PressSource::of(key), ScreenPoint{});
}

void keyUp(Key key) {
    presses().release(PressSource::of(key));
}

void type(std::string_view text) {
    // Appended, so several reports within one frame are kept in order.
    InputSystem::current().nextFrame().text += text;
}

void releaseAll() {
    presses().cancelAll();
}

}  // namespace brenvale::InputQueue
