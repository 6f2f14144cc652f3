#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/content/startApp.h"
#include "engine/render/FrameDrawer.h"
#include "engine/scene/World.h"
#include "engine/services/Language.h"

namespace brenvale {

/// The app did not do what a person at the screen would have waited for.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RunSettings {
    std::uint64_t seed = 1;
    int width = 540;
    int height = 960;
    Language language = Language::English;
    int fps = 60;
    /// Empty for a temporary one.
    std::string dataFolder;
    /// Empty for no publisher, so that nothing leaves the machine.
    std::string publisherFile;
    /// Passes information lines on to standard error, beside the warnings and errors.
    bool verbose = false;
};

enum class AppScreen : std::uint8_t { Loading, Menu, Match };

/// One run of the real app with no display, on a driven clock.
class AppRun {
public:
    AppRun(std::vector<GameEntry> games, RunSettings settings);

    /// Called in place of `advance` for every frame, by whoever measures or records them.
    std::function<void()> frameRunner;

    void step();
    void wait(double seconds);
    /// Steps until `condition` holds; throws Stuck, naming `what`, when that takes more than `seconds`.
    void waitFor(const std::string& what, const std::function<bool()>& condition, double seconds = 10);
    void advance() { world_.advance(frameSeconds()); }

    FrameDrawer& drawer() { return drawer_; }
    Picture picture();

    const RunSettings& settings() const { return settings_; }
    double frameSeconds() const { return 1.0 / settings_.fps; }
    static AppScreen screen();
    int errors() const { return errors_; }
    int warnings() const { return warnings_; }

private:
    void note(LogLevel level, std::string_view line);

    RunSettings settings_;
    int errors_ = 0;
    int warnings_ = 0;
    LogCapture capture_;
    FrameDrawer drawer_;
    World world_;
};

}  // namespace brenvale
