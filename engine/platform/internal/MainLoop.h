#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/audio/SoundCard.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/internal/Window.h"
#include "engine/render/FrameDrawer.h"
#include "engine/scene/FailureFilter.h"

namespace brenvale {

/// Runs the current world in a window: events, a frame, a picture, sleep.
class MainLoop {
public:
    MainLoop(Window& window, FrameDrawer& drawer);

    /// Until the window is closed or `Application::quit` is called. Throws ContentError at the end of a
    /// frame in which anything found content missing or damaged.
    void run();

private:
    void readEvents();
    void handle(const SDL_Event& event);
    void standStill();
    void runFrame();
    void fitScreenToWindow();
    void draw();
    void passOnRequests();
    bool noteLostContent(const std::exception& failure);

    Window& window_;
    FrameDrawer& drawer_;
    SoundCard soundCard_;
    FramePacer pacer_;
    WindowSize surface_;
    WindowLayout layout_;
    double lastFrameAt_ = 0;
    bool inBackground_ = false;
    bool textEntry_ = false;
    std::optional<std::string> lostContent_;
    FailureFilter filter_{[this](const std::exception& failure) { return noteLostContent(failure); }};
};

}  // namespace brenvale
