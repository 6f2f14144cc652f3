/*
 * Times a match played by the driver, and a fixed scene drawn on the same machine as a yardstick.
 * `benchMatch` hooks a recorder into the run's `frameRunner`, so that frames stepped through the
 * run are measured without the match plan knowing, and then reduces the samples to percentiles.
 * Times are gathered in seconds and converted only when results are returned.
 */
#include "tools/driver/Bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include "app/shell/Controller.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Application.h"

namespace brenvale {
namespace {

// Reference times can be compared with one another only while these stay the same. The sprites
// cover 500 * 64 * 64 = 2,048,000 pixels, nearly four times a 540 by 960 screen.
constexpr int kReferenceSprites = 500;
constexpr int kReferenceSpritePixels = 64;
constexpr int kReferenceFrames = 120;

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy because `nth_element` reorders it. The place is rounded down: a share of 0.99 of
// 201 samples is index 198, and a share of 1 is the maximum.
double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto place =
        samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), place, samples.end());
    return *place;
}

/// Times every frame of a run, in seconds.
struct FrameTimes {
    std::vector<double> steps;
    std::vector<double> frames;
    double preload = 0;
    double load = 0;
    int mostDrawCalls = 0;

    void runFrame(AppRun& run) {
        const double start = wallSeconds();
        const double paintedBefore = FrameDrawer::renderTextureSeconds();
        run.advance();
        // Render textures painted during `advance` are taken out of the step time, but they stay
        // in the frame time.
        const double step = wallSeconds() - start - (FrameDrawer::renderTextureSeconds() - paintedBefore);
        // Until the controller exists there is nothing to draw or to classify.
        if (!Controller::IsCreato()) return;
        run.drawer().draw();
        run.drawer().finish();
        const Controller& controller = *Controller::Instance();
        // A game is chosen but its scene is not active yet: the longest such frame is kept as the
        // preload time.
        if (controller.giocoSelezionato && !controller.scenaAttiva)
            preload = std::max(preload, wallSeconds() - start);
        if (controller.scenaAttiva) record(step, wallSeconds() - start, run.drawer().drawCalls());
    }

    void record(double step, double frame, int drawCalls) {
        mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        // The first frame of an active scene is kept apart as the load time, so that it does not
        // distort the percentiles. Zero means that none has been seen.
        if (load == 0) {
            load = frame;
        } else {
            steps.push_back(step);
            frames.push_back(frame);
        }
    }
};

/// One pixel of the picture is one world unit.
Sprite plainSprite(std::string_view name, int width, int height, std::uint8_t alpha) {
    // Filling the colours with the alpha value gives premultiplied white: 128 throughout is white
    // at about half opacity. The cast comes first so that the product is not computed in `int`.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, alpha);
    return Sprite::fromPixels(
        name, Pixels(width, height, std::move(rgba)),
        {.size = Vec2(static_cast<float>(width), static_cast<float>(height)), .opaque = alpha == 255});
}

void buildReferenceScene(Node& root) {
    const Vec2 half = Screen::size() / 2;
    // Half the screen's height as the camera's extent makes one world unit one pixel, matching
    // `plainSprite`.
    root.child("Camera").at({0, 0, -10}).add<Camera>()->setOrthographic(half.y);
    root.child("Image").add<SpriteRenderer>(
        plainSprite("bench/image", Screen::width(), Screen::height(), 255));
    const Sprite sprite = plainSprite("bench/sprite", kReferenceSpritePixels, kReferenceSpritePixels, 128);
    RandomStream random;
    for (int i = 0; i < kReferenceSprites; ++i) {
        const Vec2 place{random.range(-half.x, half.x), random.range(-half.y, half.y)};
        // Order 1 puts the sprites over the full-screen image, so that they are blended with it.
        root.child("Sprite").at(place).add<SpriteRenderer>(sprite)->setOrder(1);
    }
}

}  // namespace

BenchResult benchMatch(AppRun& run, const MatchPlan& plan) {
    FrameTimes times;
    run.frameRunner = [&] { times.runFrame(run); };
    // The runner refers to the local `times`, so it must be removed even when `playMatch` throws.
    const ScopeExit detach([&] { run.frameRunner = nullptr; });
    playMatch(run, plan);
    const double stepTotal = std::accumulate(times.steps.begin(), times.steps.end(), 0.0);
    return {.stepMeanMicroseconds = 1e6 * stepTotal / static_cast<double>(times.steps.size()),
            .stepP99Microseconds = 1e6 * percentile(times.steps, 0.99),
            .stepMaxMicroseconds = 1e6 * percentile(times.steps, 1),
            .frameP50Milliseconds = 1e3 * percentile(times.frames, 0.5),
            .frameP99Milliseconds = 1e3 * percentile(times.frames, 0.99),
            .mostDrawCalls = times.mostDrawCalls,
            .preloadMilliseconds = 1e3 * times.preload,
            .loadMilliseconds = 1e3 * times.load,
            .residentMegabytes = residentMegabytes()};
}

double referenceMilliseconds(const RunSettings& settings) {
    FrameDrawer drawer;
    World reference;
    // The match's pages stay cached on the device, under the reference's own. Frames of nothing drop them,
    // on a screen too small for their surfaces to cost anything: the first makes the world's preloader, which
    // answers the unload, and the second drops them.
    Screen::setSize(1, 1);
    drawer.draw();
    Application::unloadUnusedResources();
    drawer.draw();
    // The size must be back before the scene is built, because the camera, the image and the
    // sprite positions are worked out from it.
    Screen::setSize(settings.width, settings.height);
    instantiate("Reference", buildReferenceScene);
    std::vector<double> frames;
    for (int frame = 0; frame < kReferenceFrames; ++frame) {
        const double start = wallSeconds();
        reference.advance(kPhysicsStep);
        drawer.draw();
        drawer.finish();
        frames.push_back(wallSeconds() - start);
    }
    // The median, so a few slow frames at the start, while textures are first used, hardly move
    // it.
    return 1e3 * percentile(frames, 0.5);
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are counts of memory pages, total and resident. With pages of 4096
    // bytes, 25600 resident ones are 100 megabytes. If the file cannot be opened, both stay 0 and
    // so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace brenvale
