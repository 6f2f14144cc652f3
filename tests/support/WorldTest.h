#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace brenvale {

/// A test with a fresh world, a seeded generator and a captured log. It fails on any error line that it
/// has not claimed with `takeErrors`.
class WorldTest : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    WorldTest();
    ~WorldTest() override;

    static void runFrames(int frames = 1, double frameSeconds = kFrame);
    static void runSeconds(double seconds, double frameSeconds = kFrame);

    /// Builds a root whose components are all set up before their hooks run.
    static Node& build(Tree tree) { return instantiate("Test", std::move(tree)); }

    /// Quits this world and starts another, as a new run of the app would.
    void restartWorld();

    /// Each removes the lines of its level that contain `text`, and returns how many there were.
    int takeErrors(std::string_view text = "") { return take(LogLevel::Error, text); }
    int takeWarnings(std::string_view text = "") { return take(LogLevel::Warning, text); }
    int takeInfos(std::string_view text = "") { return take(LogLevel::Info, text); }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    int take(LogLevel level, std::string_view text);

    std::vector<Line> lines_;
    LogCapture capture_;
    std::optional<World> world_;
};

/// For EXPECT_TRUE(isNear(actual, expected)).
::testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4F);

}  // namespace brenvale
