#pragma once

#include <vector>

#include "app/shell/Gioco.h"
#include "engine/scene/Node.h"

namespace brenvale {

/// One line of the catalogue: what the menu shows, and the tree that a launch builds.
struct GameEntry {
    Gioco gioco;
    Tree tree;
};

/// Registers the app's scenes and resources on the current world and loads the first scene. The menu lists
/// the games in the order given.
void startApp(std::vector<GameEntry> games);

}  // namespace brenvale
