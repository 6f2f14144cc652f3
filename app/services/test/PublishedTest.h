#pragma once

#include "app/shell/test/ShellTest.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/runUntil.h"
#include "tools/stand-in-server/StandInServer.h"

namespace brenvale {

/// The real app with a publisher: the stand-in server and its sample settings.
class PublishedTest : public ShellTest {
public:
    /// Each run finds what the last one saved, unless `preferences` replaces that.
    void start(const std::string& preferences = {}) {
        EXPECT_EQ(run ? run->errors() : 0, 0);
        run.reset();
        ASSERT_TRUE(preferences.empty() || Files::write(data.path() + "/preferences.json", preferences));
        open({.dataFolder = data.path(), .publisherFile = settingsFile});
        Application::device().openLink = [this](const std::string& link) {
            links.push_back(link);
            return true;
        };
        wait(0.4);
    }

    void useSettings(const std::string& json) {
        settingsFile = data.path() + "/publisher.json";
        ASSERT_TRUE(Files::write(settingsFile, json));
    }

    void scrollToEnd(std::string_view list = NodeNames::kGameList) {
        world().findNode(list)->get<ScrollView>()->setNormalizedPosition(0);
        wait(0.1);
    }

    /// Returns at the menu, once the win has been counted.
    void playMatchWonBy(Giocatore winner) {
        launch();
        app().Vittoria(winner);
        wait(3);
    }

    static bool isUp(std::string_view name) { return static_cast<bool>(world().findNode(name)); }

    StandInServer server;
    std::string settingsFile = server.settingsFile();
    /// What the app has asked the system to open.
    std::vector<std::string> links;
};

}  // namespace brenvale
