#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/match/Difficolta.h"
#include "engine/math/Rect.h"
#include "tools/driver/AppRun.h"

namespace brenvale {

/// Finds its way through the shell by finger and back key. Each operation throws Stuck when the app does
/// not follow.
class MenuUser {
public:
    explicit MenuUser(AppRun& run) : run_(run) {}

    /// Returns once the menu takes input, whatever covers the list.
    void waitForMenu();
    /// Waits for the menu, closes whatever panel or ad is open, and declines any pop-up.
    void reachGameList();
    /// Goes from the menu to the frame in which the game's tree is built. No level means two people.
    void launch(const std::string& id, std::optional<Difficolta> level);
    void leaveMatch();

    /// In screen pixels.
    void tap(Vec2 point);
    void tap(std::string_view nodeName) { tap(boundsOf(nodeName).center()); }
    void pressBack();

private:
    static Rect boundsOf(std::string_view nodeName);
    void waitForInput();
    void closeWindow();
    void scrollTo(const std::string& card);
    void drag(Vec2 from, Vec2 to);
    void chooseLevel(Difficolta level);

    AppRun& run_;
};

}  // namespace brenvale
