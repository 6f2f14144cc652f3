/*
 * Translates SDL events into InputQueue reports. Positions are turned from window fractions or
 * points into picture pixels and clamped to the picture. A press must begin inside the picture,
 * but moves and releases count anywhere, so a drag that leaves it still ends.
 */
#include "engine/input/internal/SdlInput.h"

#include <algorithm>
#include <optional>

#include "engine/input/InputQueue.h"
#include "engine/input/Screen.h"

namespace brenvale::SdlInput {
namespace {

/// From fractions of the window, measured from its upper left, to picture pixels.
Vec2 pixelAt(float across, float down, const WindowLayout& layout) {
    // On a surface of 1000 by 2000 with the picture's origin at (0, 100), a touch at (0.5, 0.25)
    // is 1500 up from the bottom and so lands on pixel (500, 1400).
    return Vec2{across * layout.surfacePixels.x, (1 - down) * layout.surfacePixels.y} - layout.pictureOrigin;
}

Vec2 mousePixelAt(int x, int y, const WindowLayout& layout) {
    // Mouse events count in window points, which may be coarser than surface pixels, hence the way
    // through fractions.
    return pixelAt(static_cast<float>(x) / layout.windowPoints.x,
                   static_cast<float>(y) / layout.windowPoints.y, layout);
}

/// A drag may leave the picture, which a finger on a phone cannot; the games are spared that.
Vec2 keptInPicture(Vec2 pixel) {
    return {std::clamp(pixel.x, 0.0f, Screen::size().x), std::clamp(pixel.y, 0.0f, Screen::size().y)};
}

bool inPicture(Vec2 pixel) {
    return keptInPicture(pixel) == pixel;
}

/// A laptop's touch pad reports fingers too, but they point at nothing on the screen.
bool isTouchPad(SDL_TouchID device) {
    // SDL may crash when asked about a device that it does not list.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that SDL does not list counts as a touch screen, so its fingers are reported.
    return false;
}

void translateFinger(const SDL_TouchFingerEvent& event, const WindowLayout& layout) {
    if (isTouchPad(event.touchId)) return;
    const Vec2 pixel = pixelAt(event.x, event.y, layout);
    // A finger that lands outside is never reported down, so the queue drops its later moves and
    // its lift. The move goes before the lift, since a released press no longer moves.
    if (event.type == SDL_FINGERDOWN && inPicture(pixel)) InputQueue::fingerDown(event.fingerId, pixel);
    InputQueue::fingerMove(event.fingerId, keptInPicture(pixel));
    if (event.type == SDL_FINGERUP) InputQueue::fingerUp(event.fingerId);
}

std::optional<MouseButton> buttonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

void translateButton(const SDL_MouseButtonEvent& event, const WindowLayout& layout) {
    const std::optional<MouseButton> button = buttonOf(event.button);
    if (!button) return;
    const Vec2 pixel = mousePixelAt(event.x, event.y, layout);
    // Goes first, as mouseDown presses at the last reported position and a released button no
    // longer follows the mouse.
    InputQueue::mouseMove(keptInPicture(pixel));
    if (event.type == SDL_MOUSEBUTTONUP) InputQueue::mouseUp(*button);
    if (event.type == SDL_MOUSEBUTTONDOWN && inPicture(pixel)) InputQueue::mouseDown(*button);
}

void translateMotion(const SDL_MouseMotionEvent& event, const WindowLayout& layout) {
    InputQueue::mouseMove(keptInPicture(mousePixelAt(event.x, event.y, layout)));
}

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LEFT: return Key::Left;
        // SDL's codes up to Delete, 127, are ASCII and match Key, so SDLK_a is 97 and becomes
        // Key{'a'}. Function keys and the like have larger codes and give None.
        default: return code <= SDLK_DELETE ? static_cast<Key>(code) : Key::None;
    }
}

void translateKeyDown(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.sym);
    if (key == Key::Backspace) InputQueue::type("\b");
    if (key == Key::Enter) InputQueue::type("\n");
    // Repeats reach the typed text above but start no press. Characters of other keys arrive as
    // SDL_TEXTINPUT.
    if (key != Key::None && event.repeat == 0) InputQueue::keyDown(key);
}

void translateWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) InputQueue::releaseAll();
}

}  // namespace

void configure() {
    // Without these two hints SDL may report a touch as a mouse click too, and the reverse, so one
    // press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The back button then arrives as SDLK_AC_BACK, which keyOf turns into Escape, instead of
    // leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

void translate(const SDL_Event& event, const WindowLayout& layout) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return translateFinger(event.tfinger, layout);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return translateButton(event.button, layout);
        case SDL_MOUSEMOTION: return translateMotion(event.motion, layout);
        case SDL_MOUSEWHEEL: return InputQueue::wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return translateKeyDown(event.key);
        case SDL_KEYUP: return InputQueue::keyUp(keyOf(event.key.keysym.sym));
        case SDL_TEXTINPUT: return InputQueue::type(event.text.text);
        case SDL_WINDOWEVENT: return translateWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return InputQueue::releaseAll();
        default: return;
    }
}

}  // namespace brenvale::SdlInput
