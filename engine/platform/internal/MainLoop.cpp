#include "engine/platform/internal/MainLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/input/Screen.h"
#include "engine/platform/WindowGeometry.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"

namespace brenvale {
namespace {

using Seconds = std::chrono::duration<double>;

double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool leavesSight(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return event.type == SDL_APP_WILLENTERBACKGROUND;
    return event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN;
}

bool comesBack(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return event.type == SDL_APP_DIDENTERFOREGROUND;
    const Uint8 change = event.window.event;
    // Which of these announces the return depends on the window manager.
    return change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
           change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_FOCUS_GAINED;
}

}  // namespace

MainLoop::MainLoop(Window& window, FrameDrawer& drawer) : window_(window), drawer_(drawer) {
    fitScreenToWindow();
}

void MainLoop::run() {
    lastFrameAt_ = now();
    for (readEvents(); !Application::quitRequested(); readEvents()) {
        if (inBackground_) {
            standStill();
        } else {
            runFrame();
        }
    }
}

void MainLoop::readEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) Application::quit();
    if (leavesSight(event)) inBackground_ = true;
    if (comesBack(event)) inBackground_ = false;
    SdlInput::translate(event, layout_);
}

void MainLoop::standStill() {
    soundCard_.setSuspended(true);
    InputQueue::releaseAll();
    Preferences::save();  // A phone may end a background app without notice.
    SDL_Event event;
    while (inBackground_ && !Application::quitRequested()) {
        if (SDL_WaitEvent(&event) != 0) handle(event);
    }
    soundCard_.setSuspended(inBackground_);
    lastFrameAt_ = now();
}

void MainLoop::runFrame() {
    fitScreenToWindow();
    const double start = now();
    world().advance(start - std::exchange(lastFrameAt_, start));
    draw();
    soundCard_.open();  // After the first picture, which it would otherwise delay.
    if (lostContent_) throw ContentError(*lostContent_);
    passOnRequests();
    std::this_thread::sleep_for(Seconds(pacer_.secondsToSleep(now(), Application::targetFrameRate())));
}

void MainLoop::fitScreenToWindow() {
    surface_ = window_.surfaceSize();
    layout_ = window_.layout();
    const Viewport picture = pictureIn(surface_);
    Screen::setSize(picture.width, picture.height);
}

void MainLoop::draw() {
    try {
        drawer_.draw(surface_.width, surface_.height, pictureIn(surface_));
        window_.present();
    } catch (const std::logic_error& mistake) {
        // A fault in a scene costs one picture. Lost graphics or content, which are runtime errors, end the
        // app.
        reportFailure(nullptr, mistake);
    }
}

/// Content is read on first use, inside callbacks. What fails after its loss is only a consequence.
bool MainLoop::noteLostContent(const std::exception& failure) {
    if (!lostContent_ && dynamic_cast<const ContentError*>(&failure)) lostContent_ = failure.what();
    return lostContent_.has_value();
}

/// Tells the system what the frame asked for: the screen kept awake, a keyboard.
void MainLoop::passOnRequests() {
    if (Application::screenMaySleep()) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
    if (std::exchange(textEntry_, Input::textEntry()) == Input::textEntry()) return;
    if (textEntry_) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace brenvale
