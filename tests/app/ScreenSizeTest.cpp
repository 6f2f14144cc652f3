#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "games/catalogue.h"
#include "tools/driver/playableGames.h"

namespace brenvale {
namespace {

// Long enough for a chaotic match to show a difference in the last bit of a touch many times over.
constexpr double kSecondsOfPlay = 20;

struct Size {
    int width;
    int height;
};

struct SameMatch {
    const char* id;
    std::vector<Size> sizes;
};

std::uint64_t hashAt(const std::string& id, Size size) {
    const auto games = playableGames();
    const auto game = std::ranges::find(games, id, &PlayableGame::id);
    EXPECT_NE(game, games.end()) << id;
    AppRun run(catalogue(), {.seed = 1, .width = size.width, .height = size.height});
    const MatchPlan plan{
        .id = id, .red = game->addBot, .computer = Difficolta::Medium, .limit = kSecondsOfPlay};
    const MatchResult result = playMatch(run, plan);
    EXPECT_EQ(run.errors(), 0);
    return result.hash;
}

// Fingers on the field, a screen stick, touch areas with the computer's own touches, and a stick whose
// place the rules read: every way from a finger into the match.
TEST(ScreenSize, ASeedPlaysTheSameMatchAtEveryResolutionOfOneAspectRatio) {
    const SameMatch cases[] = {
        {"air-hockey", {{540, 960}, {720, 1280}, {1080, 1920}}},
        {"penguins", {{540, 960}, {720, 1280}, {1080, 1920}}},
        {"basketball", {{540, 960}, {720, 1280}, {1080, 1920}}},
        {"spaceships", {{540, 960}, {720, 1280}, {1080, 1920}}},
        {"air-hockey", {{540, 1170}, {1080, 2340}}},
        {"penguins", {{720, 960}, {600, 800}, {1440, 1920}}},
    };
    for (const SameMatch& each : cases) {
        const std::uint64_t first = hashAt(each.id, each.sizes.front());
        for (const Size size : std::span(each.sizes).subspan(1)) {
            EXPECT_EQ(hashAt(each.id, size), first)
                << each.id << " at " << size.width << "x" << size.height << " against "
                << each.sizes.front().width << "x" << each.sizes.front().height;
        }
    }
}

}  // namespace
}  // namespace brenvale
