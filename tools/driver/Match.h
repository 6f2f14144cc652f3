#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/match/Difficolta.h"
#include "tools/driver/AppRun.h"
#include "tools/driver/bots/Bot.h"

namespace brenvale {

struct MatchPlan {
    std::string id;
    /// Null for a side that stays idle, or that the computer plays.
    BotMaker red = nullptr;
    BotMaker blue = nullptr;
    /// None for a two-person match.
    std::optional<Difficolta> computer;
    /// Seconds of play after which the match is given up.
    double limit = 900;
};

struct MatchResult {
    std::optional<Giocatore> winner;
    std::array<int, 2> score{};
    double seconds = 0;
    int errors = 0;
    int warnings = 0;
    int sounds = 0;
    std::uint64_t hash = 0;
};

/// The players of the running match. Their fingers lift when this goes.
class Players {
public:
    Players(const MatchPlan& plan, std::uint64_t seed);
    ~Players();
    Players(const Players&) = delete;
    Players& operator=(const Players&) = delete;

private:
    Ref<Node> node_;
};

/// The two numbers on display, red first.
std::array<int, 2> scoreOnDisplay();
/// The side whose victory banner shows.
std::optional<Giocatore> winnerOnDisplay();
bool isCountingDown();

/// Launches a match through the menu and plays it until its banner shows or the limit is reached.
MatchResult playMatch(AppRun& run, const MatchPlan& plan);

}  // namespace brenvale
