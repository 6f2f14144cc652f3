#pragma once

#include <SDL.h>

#include "engine/audio/SoundCard.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/internal/Window.h"
#include "engine/render/FrameDrawer.h"

namespace brenvale {

/// Runs the current world in a window: events, a frame, a picture, sleep.
class MainLoop {
public:
    MainLoop(Window& window, FrameDrawer& drawer);

    /// Until the window is closed or `Application::quit` is called.
    void run();

private:
    void readEvents();
    void handle(const SDL_Event& event);
    void standStill();
    void runFrame();
    void fitScreenToWindow();
    void draw();
    void passOnRequests();

    Window& window_;
    FrameDrawer& drawer_;
    SoundCard soundCard_;
    FramePacer pacer_;
    WindowSize surface_;
    WindowLayout layout_;
    double lastFrameAt_ = 0;
    bool inBackground_ = false;
    bool textEntry_ = false;
};

}  // namespace brenvale
