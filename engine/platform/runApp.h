#pragma once

#include <functional>

namespace brenvale {

/// The whole life of the program: reads the command line, opens the window and the sound card, makes a world
/// and runs it until the player quits. `setup` registers scenes and resources on that world and loads the
/// first scene.
///
/// Returns the exit code: 0; 1 when the display, the graphics or the content is missing; 2 for a bad command
/// line. A failure also writes one line to standard error.
int runApp(int argc, const char* const* argv, const std::function<void()>& setup);

}  // namespace brenvale
