#pragma once

#include <memory>
#include <stdexcept>

#include "engine/render/Picture.h"

namespace brenvale {

/// There is no OpenGL ES 3 to draw with. The message is one line, fit to show to a player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A rectangle of device pixels, from the lower left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Draws the current world: its screen cameras, then its overlays. It may outlive any number of worlds.
class FrameDrawer {
public:
    enum class Output {
        /// A picture in memory, with no display. The graphics context is made when it is first needed, and
        /// each frame is finished by the time `draw` returns.
        Offscreen,
        /// The window whose context is current. That context serves all drawing, render textures included,
        /// and must stay current until this drawer is destroyed.
        Window,
    };

    explicit FrameDrawer(Output output = Output::Offscreen);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    /// Draws a frame of the screen's size. Throws GraphicsError.
    void draw();
    /// Draws into a part of a surface of the given size, with ink-coloured bars round it.
    void draw(int surfaceWidth, int surfaceHeight, Viewport viewport);
    /// Waits until the device has finished all that it was given.
    void finish();
    /// The whole surface as last drawn; for a window, before its buffers are swapped.
    Picture read();

    /// Of the last frame, with the render textures painted in it.
    int drawCalls() const;

    /// Real seconds that this process has spent on painting and reading render textures, which happens
    /// inside World::advance(). Take the difference over a frame to tell drawing from other work.
    static double renderTextureSeconds();

private:
    class Frame;

    std::unique_ptr<Frame> frame_;
};

}  // namespace brenvale
