#include <gtest/gtest.h>

#include <algorithm>

#include "app/shell/Controller.h"
#include "games/catalogue.h"
#include "tools/driver/MenuUser.h"
#include "tools/driver/bots/Monkey.h"
#include "tools/driver/playableGames.h"

namespace brenvale {
namespace {

constexpr double kMonkeySeconds = 40;

/// A fresh app with the whole catalogue, for each match.
MatchResult play(const MatchPlan& plan, const RunSettings& settings = {}) {
    AppRun run(catalogue(), settings);
    const MatchResult result = playMatch(run, plan);
    if (result.winner) {
        MenuUser(run).reachGameList();
        const Controller& controller = *Controller::Instance();
        EXPECT_EQ(controller.vittorieRosse + controller.vittorieBlu, 1);
    }
    EXPECT_EQ(run.errors(), 0);
    EXPECT_EQ(result.warnings, 0);
    return result;
}

struct EveryGame : ::testing::TestWithParam<PlayableGame> {
    const std::string id = GetParam().id;
    const BotMaker bot = GetParam().addBot;
};

TEST_P(EveryGame, ABotMatchAgainstTheComputerEndsAndRepeatsExactly) {
    const MatchPlan plan{.id = id, .red = bot, .computer = Difficolta::Medium};
    const MatchResult first = play(plan);
    EXPECT_TRUE(first.winner);
    EXPECT_EQ(play(plan).hash, first.hash);
}

TEST_P(EveryGame, TwoBotsFinishAMatchOnATallScreenAtThirtyFramesASecond) {
    EXPECT_TRUE(play({.id = id, .red = bot, .blue = bot}, {.seed = 2, .height = 1170, .fps = 30}).winner);
}

TEST_P(EveryGame, MonkeysCauseNoError) {
    play({.id = id, .red = Monkey::addTo, .blue = Monkey::addTo, .limit = kMonkeySeconds},
         {.seed = 3, .width = 720});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryGame, ::testing::ValuesIn(playableGames()), [](const auto& test) {
    std::string name = test.param.id;
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(Soak, AShortOneLeavesNothingBehind) {
    AppRun run(catalogue(), {});
    const SoakResult result = soak(run, playableGames(), 15);
    EXPECT_EQ(result.errors, 0);
    EXPECT_EQ(result.stuck, 0);
    EXPECT_EQ(result.nodes[0], result.nodes[1]);
}

}  // namespace

}  // namespace brenvale
