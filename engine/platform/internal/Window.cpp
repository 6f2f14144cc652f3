#include "engine/platform/internal/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/input/Screen.h"
#include "engine/platform/WindowGeometry.h"

namespace brenvale {
namespace {

constexpr WindowSize kSmallestWindow{64, 64};
constexpr const char* kForceEgl = SDL_HINT_VIDEO_X11_FORCE_EGL;

[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// With no display SDL falls back on drivers that show nothing. They count only when asked for by name.
bool showsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           !SDL_getenv("SDL_VIDEODRIVER");
}

/// Outside a desktop session the Wayland library prints a complaint of its own when SDL tries it.
void skipAbsentWayland() {
    const bool session = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    if (!session && std::string_view(SDL_GetPlatform()) == "Linux")
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
}

WindowSize sizeFor(const CommandLine& options) {
    if (options.size) return *options.size;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return {Screen::kDefaultWidth, Screen::kDefaultHeight};
    return firstWindowSize({room.w, room.h});
}

SDL_Window* createWindow(const CommandLine& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect display;
    if (options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
        // Made as large as the display in its place: with no window manager to honour the request to fill it,
        // the window would otherwise keep its first size while SDL lays out for the whole display.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        return SDL_CreateWindow("Brenvale", display.x, display.y, display.w, display.h, flags);
    }
    const auto [width, height] = sizeFor(options);
    return SDL_CreateWindow("Brenvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

/// On X11, EGL gets a context ready in two thirds of the time that GLX takes, which shortens the start.
/// Where EGL cannot make the window, GLX is tried.
SDL_Window* createWindowPreferringEgl(const CommandLine& options) {
    if (SDL_Window* window = createWindow(options)) return window;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !SDL_GetHintBoolean(kForceEgl, SDL_FALSE))
        return nullptr;
    SDL_SetHint(kForceEgl, "0");
    SDL_GL_UnloadLibrary();
    return createWindow(options);
}

Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Window::Video::Video() {
    SdlInput::configure();
    SDL_SetHint(SDL_HINT_APP_NAME, "Brenvale");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    skipAbsentWayland();
    SDL_SetHint(kForceEgl, "1");  // Unless the environment says otherwise.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
    if (showsNothing()) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const CommandLine& options)
    : window_(createWindowPreferringEgl(options), SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    if (!window_) fail("cannot open a window with OpenGL ES 3");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
    // Adaptive synchronisation shows a late frame at once instead of halving the rate; not every driver has
    // it.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

WindowSize Window::surfaceSize() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

WindowLayout Window::layout() const {
    WindowSize points;
    SDL_GetWindowSize(window_.get(), &points.width, &points.height);
    const WindowSize surface = surfaceSize();
    const Viewport picture = pictureIn(surface);
    return {.windowPoints = toVec2(std::max(points.width, 1), std::max(points.height, 1)),
            .surfacePixels = toVec2(surface.width, surface.height),
            .pictureOrigin = toVec2(picture.x, picture.y)};
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace brenvale
