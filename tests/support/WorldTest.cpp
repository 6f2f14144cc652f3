/*
 * Owns the world under test and gathers log lines through a callback into a list. Tests claim
 * expected lines from that list, and the destructor reports the errors left in it as failures.
 */
#include "tests/support/WorldTest.h"

#include <cmath>

#include "engine/math/Random.h"

namespace brenvale {

// The callback writes to lines_, which is declared before capture_ and so is built earlier and
// destroyed later.
WorldTest::WorldTest()
    : capture_(
          [this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }) {
    Log::setEnabled(true);
    restartWorld();
}

WorldTest::~WorldTest() {
    // The world goes first, so that errors logged during its teardown are still counted below.
    world_.reset();
    for (const Line& line : lines_) {
        if (line.level == LogLevel::Error) ADD_FAILURE() << "Unexpected error line: " << line.text;
    }
}

void WorldTest::runFrames(int frames, double frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) world().advance(frameSeconds);
}

void WorldTest::runSeconds(double seconds, double frameSeconds) {
    // Rounding rather than truncating keeps a quotient just below 60 from losing a frame.
    runFrames(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
}

void WorldTest::restartWorld() {
    // The old world is gone before the seed is set, so its teardown cannot use up numbers meant
    // for the new one.
    world_.reset();
    Random::seed(1);
    world_.emplace();
}

int WorldTest::take(LogLevel level, std::string_view text) {
    // An empty text is found in every line, so it takes all lines of the level.
    return static_cast<int>(std::erase_if(lines_, [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    }));
}

::testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace brenvale
