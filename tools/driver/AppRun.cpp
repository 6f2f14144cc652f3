/*
 * Sets the app's global state from the run settings, starts the app, then moves it on frame by
 * frame. The seed, screen and device are set before `startApp`, so that startup already sees them,
 * and the log capture is in place by then, so startup messages are counted too.
 */
#include "tools/driver/AppRun.h"

#include <cmath>

#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Application.h"

namespace brenvale {

AppRun::AppRun(std::vector<GameEntry> games, RunSettings settings)
    : settings_(std::move(settings)),
      capture_([this](LogLevel level, std::string_view line) { note(level, line); }) {
    Random::seed(settings_.seed);
    RenderSettings::reset();
    Screen::setSize(settings_.width, settings_.height);
    Application::device().language = settings_.language;
    Application::device().dataFolder = settings_.dataFolder;
    Application::device().publisherFile = settings_.publisherFile;
    startApp(std::move(games));
}

void AppRun::step() {
    // A runner replaces `advance`, so it has to call it itself or the world stands still.
    frameRunner ? frameRunner() : advance();
}

void AppRun::wait(double seconds) {
    // Rounds to whole frames: 0.25 s at 60 fps is 15 steps.
    for (long frames = std::lround(seconds * settings_.fps); frames > 0; --frames) step();
}

void AppRun::waitFor(const std::string& what, const std::function<bool()>& condition, double seconds) {
    const double deadline = Time::realNow() + seconds;
    // Tested before stepping, so a condition that already holds costs no frame.
    while (!condition()) {
        if (Time::realNow() > deadline) throw Stuck("waited in vain for " + what);
        step();
    }
}

Picture AppRun::picture() {
    drawer_.draw();
    return drawer_.read();
}

AppScreen AppRun::screen() {
    if (!Controller::IsCreato() || Controller::Instance()->loader->isActive()) return AppScreen::Loading;
    return ControllerMenu::Instance()->isInGioco ? AppScreen::Match : AppScreen::Menu;
}

void AppRun::note(LogLevel level, std::string_view line) {
    errors_ += level == LogLevel::Error ? 1 : 0;
    warnings_ += level == LogLevel::Warning ? 1 : 0;
    if (level != LogLevel::Info || settings_.verbose) Log::print(level, line);
}

}  // namespace brenvale
