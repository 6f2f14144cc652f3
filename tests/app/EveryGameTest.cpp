#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "app/content/NodeNames.h"
#include "app/shell/Controller.h"
#include "engine/scene/World.h"
#include "engine/ui/UiText.h"
#include "games/catalogue.h"
#include "tests/match/MatchTest.h"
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

std::string nameOf(const ::testing::TestParamInfo<PlayableGame>& test) {
    std::string name = test.param.id;
    std::ranges::replace(name, '-', '_');
    return name;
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

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryGame, ::testing::ValuesIn(playableGames()), nameOf);

/// The game's own controls that answer to fingers now, by their paths, and those of them that are blue's.
struct Controls {
    std::vector<std::string> live;
    std::vector<std::string> blues;
};

Controls controlsOf(const ControllerLivello& match) {
    Controls controls;
    const auto note = [&](const Component& control) {
        if (!control.isActiveAndEnabled()) return;
        const Node& node = control.node();
        controls.live.push_back(node.path());
        if (match.controlliGiocatoreCPU && node.isInside(*match.controlliGiocatoreCPU))
            controls.blues.push_back(node.path());
    };
    for (const Ref<Touchable>& area : match.node().getAllBelow<Touchable>(Search::IncludeInactive))
        note(*area);
    for (const Ref<JoystickMobile>& stick : match.node().getAllBelow<JoystickMobile>(Search::IncludeInactive))
        note(*stick);
    std::ranges::sort(controls.live);
    std::ranges::sort(controls.blues);
    return controls;
}

struct BluesControls : MatchTest, ::testing::WithParamInterface<PlayableGame> {
    static GameEntry game(const std::string& id) {
        for (GameEntry& entry : catalogue()) {
            if (entry.gioco.id == id) return entry;
        }
        throw std::out_of_range(id);
    }
};

// What goes when the computer takes blue's side is exactly what the game handed to controlliGiocatoreCPU,
// unless the game's rules use that for the computer's own object instead.
TEST_P(BluesControls, AreTheOnesThatGoInAMatchAgainstTheComputer) {
    const GameEntry entry = game(GetParam().id);
    start(entry);
    const Controls twoPeople = controlsOf(the<ControllerLivello>());
    start(entry, Difficolta::Medium);
    const ControllerLivello& match = the<ControllerLivello>();
    std::vector<std::string> redsAndShared;
    std::ranges::set_difference(twoPeople.live, twoPeople.blues, std::back_inserter(redsAndShared));
    EXPECT_EQ(controlsOf(match).live, redsAndShared);
    if (!match.controlliGiocatoreCPU) return;
    if (match.controlliGiocatoreCPU->isActive()) {
        // A game whose rules show it with the computer names the computer's own object, which holds no
        // control that two people use.
        EXPECT_TRUE(twoPeople.blues.empty()) << "controlliGiocatoreCPU is shown against the computer";
    } else {
        EXPECT_FALSE(twoPeople.blues.empty()) << "controlliGiocatoreCPU holds no control";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BluesControls, ::testing::ValuesIn(playableGames()), nameOf);

// The narrowest screen gives a card the least room for its name, which a long one meets by being drawn
// smaller than the rest.
struct CardNames : ::testing::TestWithParam<Language> {};

TEST_P(CardNames, FitTheirTitleLineAtFullSizeOnTheNarrowestScreen) {
    AppRun run(catalogue(), {.width = 540, .height = 1170, .language = GetParam()});
    MenuUser(run).reachGameList();
    for (const PlayableGame& game : playableGames()) {
        const Ref<Node> card = world().findNode(NodeNames::card(game.id));
        ASSERT_TRUE(card) << game.id;
        const Ref<Node> name = card->find("Name");
        ASSERT_TRUE(name) << game.id;
        const UiText& text = *name->get<UiText>();
        EXPECT_EQ(text.layout().scale, 1) << game.id << ": \"" << text.text() << "\" is drawn smaller";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CardNames, ::testing::Values(Language::English, Language::Italian),
                         [](const ::testing::TestParamInfo<Language>& test) {
                             return test.param == Language::Italian ? "Italian" : "English";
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
