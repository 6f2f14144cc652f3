#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/content/NodeNames.h"
#include "app/match/ControllerLivello.h"
#include "app/shell/Controller.h"
#include "app/shell/ControllerMenu.h"
#include "engine/input/InputQueue.h"
#include "engine/services/ScratchFolder.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VisibleTexts.h"
#include "tools/driver/MenuUser.h"

namespace brenvale {

/// The real app with a list of empty games, called "0", "1" and so on, and a last one that has no tree.
class ShellTest : public ::testing::Test {
public:
    static constexpr int kGames = 12;

    ~ShellTest() override { EXPECT_EQ(run ? run->errors() : 0, expectedErrors); }

    /// Returns at the menu, with the cover gone.
    void open(RunSettings settings = {}) {
        EXPECT_EQ(run ? run->errors() : 0, 0);
        run.emplace(games(), std::move(settings));
        user().waitForMenu();
    }

    /// Returns during the countdown, with the cover gone.
    void launch(std::optional<Difficolta> level = {}) {
        if (!run) open();
        user().launch("0", level);
        wait(0.3);
    }

    MenuUser user() { return MenuUser(run.value()); }
    void wait(double seconds) { run.value().wait(seconds); }
    /// Each waits for whatever panel it moves.
    void tap(std::string_view name) {
        user().tap(name);
        wait(0.4);
    }
    void back() {
        user().pressBack();
        wait(0.4);
    }

    static Controller& app() { return *Controller::Instance(); }
    static ControllerMenu& menu() { return *ControllerMenu::Instance(); }
    template <class T>
    static T& the() {
        return *world().findFirst<T>(Search::IncludeInactive);
    }
    static Rect boundsOf(std::string_view name) {
        return world().findNode(name)->get<UiRect>()->screenBounds();
    }
    static bool shows(std::string_view text) {
        return std::ranges::any_of(visibleTexts(),
                                   [&](const VisibleText& each) { return each.text == text; });
    }

    /// The list is on show and a card opens its panel.
    void expectUsableMenu() {
        EXPECT_EQ(AppRun::screen(), AppScreen::Menu);
        EXPECT_TRUE(shows("Brenvale"));
        EXPECT_EQ(menu().tipoMenuAperto, TipoMenu::ScrollView);
        user().launch("1", Difficolta::Easy);
    }

    /// For a test that runs the app twice on the same saved data.
    ScratchFolder data;
    std::optional<AppRun> run;
    int expectedErrors = 0;

private:
    static std::vector<GameEntry> games() {
        std::vector<GameEntry> all;
        for (int i = 0; i < kGames; ++i) {
            const std::string id = std::to_string(i);
            all.push_back({{id, StringaTradotta::Di("Game " + id, "Gioco " + id)},
                           [](Node& root) { root.add<ControllerLivello>(); }});
        }
        all.push_back({{"missing"}, {}});
        return all;
    }
};

}  // namespace brenvale
