#pragma once

#include <array>
#include <span>
#include <string>

#include "tools/driver/Match.h"

namespace brenvale {

/// A game of the catalogue, as the driver sees it.
struct PlayableGame {
    std::string id;
    BotMaker addBot = nullptr;
};

/// Pairs are taken in the menu, after a fifth of the run and at its end.
struct SoakResult {
    int matches = 0;
    int errors = 0;
    int stuck = 0;
    std::array<int, 2> nodes{};
    std::array<double, 2> residentMegabytes{};
};

/// Launches random games in random modes, fumbles with fingers and the back key, and leaves at random
/// moments, the countdown and the victory included.
SoakResult soak(AppRun& run, std::span<const PlayableGame> games, int matches);

}  // namespace brenvale
