#pragma once

#include <vector>

#include "app/content/startApp.h"

namespace brenvale {

/// Every game, in the menu's order. The build writes it from catalogue.txt, calling each game's `entry()`.
std::vector<GameEntry> catalogue();

}  // namespace brenvale
