/*
 * Parses the command line, then either prints a text or builds the window, drawer, world and loop
 * as locals and runs them until the loop returns. A std::exception thrown on the way unwinds those
 * locals and ends in runApp's handlers, which turn it into a message on standard error and an exit
 * code.
 */
#include "engine/platform/runApp.h"

#include <algorithm>
#include <iostream>
#include <random>

#include "engine/content/Content.h"
#include "engine/math/Random.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/internal/MainLoop.h"
#include "engine/platform/internal/hostDevice.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"

namespace brenvale {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void play(const CommandLine& options, const std::function<void()>& setup) {
    Content::folder();  // Throws if the content is missing, before any window flashes up.
    // The world holds textures, so it must go before the drawer and the window.
    Window window(options);
    FrameDrawer drawer(FrameDrawer::Output::Window);
    World world;
    Application::device() = hostDevice();
    Random::seed(std::random_device()());
    MainLoop loop(window, drawer);
    // The world, device and random seed must be in place first, since setup builds the first scene
    // on them.
    setup();
    loop.run();
}

void obey(const CommandLine& options, const std::function<void()>& setup) {
    if (options.help) {
        std::cout << CommandLine::usage();
    } else if (options.version) {
        std::cout << CommandLine::versionLine();
    } else {
        play(options, setup);
    }
}

int report(const std::exception& failure, int exitCode) {
    std::cerr << "brenvale: " << failure.what() << '\n';
    return exitCode;
}

}  // namespace

int runApp(int argc, const char* const* argv, const std::function<void()>& setup) {
    try {
        // Skips the program's name; with argc 0 the range is empty instead of starting past its
        // end.
        obey(CommandLine::parse({argv + std::min(argc, 1), argv + argc}), setup);
        return 0;
    } catch (const CommandLineError& failure) {
        // CommandLineError is itself a std::exception, so its handler has to come first to give
        // the exit code 2.
        return report(failure, kExitUsage);
    } catch (const std::exception& failure) {
        return report(failure, kExitFailure);
    }
}

}  // namespace brenvale
