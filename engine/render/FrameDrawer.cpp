#include "engine/render/FrameDrawer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/internal/Device.h"
#include "engine/render/internal/Preloader.h"
#include "engine/render/internal/RenderSystem.h"
#include "engine/render/internal/TextureWork.h"

namespace brenvale {
namespace {

constexpr Color kBarColor = Material::kInk;

int scaled(int pixels) {
    return std::max(1, roundToInt(static_cast<float>(pixels) * RenderSettings::renderScale()));
}

void flipRows(Picture& picture) {
    const auto row = [&](int y) { return picture.pixels.begin() + y * picture.width; };
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
}

}  // namespace

/// The steps of drawing a frame, and the memory that they keep between frames.
class FrameDrawer::Frame {
public:
    explicit Frame(Output output) : output_(output) {
        if (output_ == Output::Window) Device::adoptWindowContext();
    }
    ~Frame() {
        if (output_ == Output::Window) Device::releaseWindowContext();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void draw(int width, int height, Viewport viewport) {
        Device& device = Device::current();
        const std::uint64_t start = device.pages().now();
        whole_ = output_ == Output::Window
                     ? Region{0, {0, 0, width, height}}
                     : offscreen_.prepare({.width = width, .height = height, .hasDepth = true});
        const Region picture{whole_->framebuffer, viewport};
        if (hasBars(viewport)) Device::clearAll(*whole_, kBarColor);
        RenderSystem::current().collectOverlays(View::ofPixels(Screen::size().x, Screen::size().y),
                                                overlays_);
        cover_ = overlays_.takeCover();
        drawCameras(picture);
        device.paint(overlays_, picture, Device::Orientation::Screen);
        drawCalls_ = Device::takeDrawCalls();
        Preloader::current().afterFrame(device, start);
        whole_->bind();
        // A window's swap hands each frame to the device; offscreen, nothing else would. A software driver
        // then gathers frame after frame into one batch, which holds on to every texture that they drew,
        // dropped pages and destroyed textures included, until the batch overflows.
        if (output_ == Output::Offscreen) glFinish();
    }

    void finish() const {
        if (whole_) glFinish();
    }

    Picture read() const {
        Picture picture = whole_ ? whole_->read() : Picture{};
        flipRows(picture);
        return picture;
    }

    int drawCalls() const { return drawCalls_; }

private:
    struct Shot {
        DrawList list;
        std::optional<Color> background;
    };

    bool hasBars(Viewport viewport) const {
        return viewport.width < whole_->area.width || viewport.height < whole_->area.height;
    }

    /// The output has a depth buffer, so only a scaled or multisampled scene needs a surface of its own.
    void drawCameras(const Region& picture) {
        const SurfaceFormat direct{picture.area.width, picture.area.height};
        const SurfaceFormat format = collectShots({scaled(direct.width), scaled(direct.height)});
        if (format.width == direct.width && format.height == direct.height && format.samples == 1)
            return paintShots(picture);
        const Region scene = scene_.prepare(format);
        paintShots(scene);
        present(scene, format, picture);
    }

    /// Fills the shots, and adds what they need to the format.
    SurfaceFormat collectShots(SurfaceFormat format) {
        const int samples = Device::current().affordableSamples(RenderSettings::multisampling());
        shotCount_ = 0;
        for (const Ref<Camera>& camera : RenderSystem::current().camerasInOrder()) {
            if (camera->target()) continue;
            // A camera that clears hides all before it.
            if (camera->clears()) shotCount_ = 0;
            if (shotCount_ == shots_.size()) shots_.emplace_back();
            Shot& shot = shots_[shotCount_++];
            shot.background = camera->clears() ? std::optional(camera->background()) : std::nullopt;
            View view = camera->view();
            view.pixelHeight = static_cast<float>(format.height);
            view.multisampled = samples > 1;
            if (RenderSystem::current().collect(*camera, view, shot.list)) format.samples = samples;
            format.hasDepth = format.hasDepth || shot.list.usesDepth();
        }
        return format;
    }

    /// An overlay that covers the screen in one opaque colour, such as a loading cover, hides the shots. They
    /// are not painted, but what they draw from stays on the device for when it lifts.
    void paintShots(const Region& region) {
        const Color shown = shotCount_ > 0 ? shots_[0].background.value_or(Color::black()) : Color::black();
        const Color background = cover_ ? cover_->toColor() : shown.withAlpha(1);
        const bool sharesWithBars = region.framebuffer == whole_->framebuffer && hasBars(region.area);
        (sharesWithBars ? Device::clearArea : Device::clearAll)(region, background);
        for (std::size_t i = 0; i < shotCount_; ++i) {
            if (cover_) {
                Device::current().keep(shots_[i].list);
            } else {
                Device::current().paint(shots_[i].list, region, Device::Orientation::Screen);
            }
        }
    }

    /// Samples can be merged only into a surface of the same size and kind, which a window may not be.
    void present(const Region& scene, const SurfaceFormat& format, const Region& picture) {
        const bool fitsAsItIs = output_ == Output::Offscreen && !hasBars(picture.area) &&
                                format.width == picture.area.width && format.height == picture.area.height;
        if (format.samples == 1 || fitsAsItIs) return scene.copyTo(picture);
        const Region merged = merged_.prepare({format.width, format.height});
        scene.copyTo(merged);
        merged.copyTo(picture);
    }

    Output output_;
    std::optional<Region> whole_;
    Surface offscreen_;
    Surface scene_;
    Surface merged_;
    std::vector<Shot> shots_;
    std::size_t shotCount_ = 0;
    DrawList overlays_;
    std::optional<Color32> cover_;
    int drawCalls_ = 0;
};

FrameDrawer::FrameDrawer(Output output) : frame_(std::make_unique<Frame>(output)) {}

FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::draw() {
    draw(Screen::width(), Screen::height(), {0, 0, Screen::width(), Screen::height()});
}

void FrameDrawer::draw(int surfaceWidth, int surfaceHeight, Viewport viewport) {
    if (std::min({surfaceWidth, surfaceHeight, viewport.width, viewport.height}) < 1) return;
    frame_->draw(surfaceWidth, surfaceHeight, viewport);
}

void FrameDrawer::finish() {
    frame_->finish();
}

Picture FrameDrawer::read() {
    return frame_->read();
}

int FrameDrawer::drawCalls() const {
    return frame_->drawCalls();
}

double FrameDrawer::renderTextureSeconds() {
    return TextureWork::totalSeconds();
}

}  // namespace brenvale
