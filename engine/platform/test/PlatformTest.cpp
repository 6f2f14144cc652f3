/*
 * Tests the parts of the platform code that need no window: option parsing, the arithmetic of
 * window and picture sizes, and the frame pacer. The pacer runs against a simulated clock, so ten
 * seconds of frames pass without any waiting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/CommandLine.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/WindowGeometry.h"

namespace brenvale {
namespace {

using Arguments = std::vector<const char*>;

TEST(CommandLine, ReadsItsOptionsAndRefusesAllElse) {
    const CommandLine options = CommandLine::parse(Arguments{"--size", "720x1280", "--fullscreen"});
    EXPECT_EQ(options.size, (WindowSize{720, 1280}));
    EXPECT_TRUE(options.fullscreen);

    EXPECT_THROW(CommandLine::parse(Arguments{"--size"}), CommandLineError);
    EXPECT_THROW(CommandLine::parse(Arguments{"--fast"}), CommandLineError);
    // Among these are a missing width, a missing height, a third number, zero, and a number too
    // large for 32 bits.
    for (const char* size : {"540", "x960", "540x", "540x960x1", "-540x960", "0x0", "99999999999x960"}) {
        EXPECT_THROW(CommandLine::parse(Arguments{"--size", size}), CommandLineError) << size;
    }
}

TEST(WindowGeometry, TheWindowFitsTheDisplayAndThePictureIsNeverWiderThanThreeToFour) {
    EXPECT_EQ(firstWindowSize({1920, 1080}), (WindowSize{540, 960}));
    // Both sides keep 9:16, as 720 * 9 / 16 = 405. The next display is limited by its width
    // instead: 360 * 16 / 9 = 640.
    EXPECT_EQ(firstWindowSize({1366, 768}), (WindowSize{405, 720}));
    EXPECT_EQ(firstWindowSize({360, 800}), (WindowSize{360, 640}));

    EXPECT_EQ(pictureIn({540, 1170}).width, 540);
    // The width is 1080 * 3 / 4 = 810, and centring it leaves (1920 - 810) / 2 = 555 on the left.
    EXPECT_EQ(pictureIn({1920, 1080}).width, 810);
    EXPECT_EQ(pictureIn({1920, 1080}).x, 555);
}

/// A pretend machine: a frame takes 3 ms, showing it waits for the display, and sleep overruns by 0.3 ms.
struct PacedLoop {
    double displayRate;
    int cap;
    double now = 0;
    FramePacer pacer;

    int framesIn(double seconds) {
        int frames = 0;
        for (const double end = now + seconds; now < end; ++frames) {
            // Rounds up to the display's next refresh: at 60 Hz a frame begun at 0 is ready at
            // 0.003 s and shows at 1/60 s.
            now = std::ceil((now + 0.003) * displayRate) / displayRate;
            const double sleep = pacer.secondsToSleep(now, cap);
            if (sleep > 0) now += sleep + 0.0003;
        }
        return frames;
    }
};

TEST(FramePacer, HoldsTheCapOnAnyDisplayAndDoesNotRushAfterAStall) {
    for (const double displayRate : {60.0, 75.0, 144.0, 1e6}) {
        for (const int cap : {30, 45, 60}) {
            PacedLoop loop{displayRate, cap};
            EXPECT_NEAR(loop.framesIn(10), cap * 10, 2) << cap << " on " << displayRate;
            // A pacer that made up for the missed frames would exceed the cap in the next second
            // wherever the display is faster than the cap.
            loop.now += 5;
            EXPECT_NEAR(loop.framesIn(1), cap, 3) << cap << " on " << displayRate;
        }
    }
}

}  // namespace
}  // namespace brenvale
