#pragma once

#include <SDL.h>

#include <memory>

#include "engine/input/internal/SdlInput.h"
#include "engine/platform/CommandLine.h"

namespace brenvale {

/// The game's window, with an OpenGL ES 3 context that is current for as long as the window lives.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display or no graphics.
    explicit Window(const CommandLine& options);

    /// In device pixels.
    WindowSize surfaceSize() const;
    WindowLayout layout() const;

    void present();

private:
    /// SDL's video and event systems.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
};

}  // namespace brenvale
