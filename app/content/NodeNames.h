#pragma once

#include <string>
#include <string_view>

/// The names of the menu's controls, each unique in the main scene and on a node with a UiRect.
namespace brenvale::NodeNames {

inline constexpr const char* kGameList = "Game list";
inline constexpr const char* kTwoPlayers = "Two players";
inline constexpr const char* kVersusComputer = "Versus computer";
inline constexpr const char* kDifficultySlider = "Difficulty slider";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kOptions = "Options button";
inline constexpr const char* kSuggest = "Suggestion button";
inline constexpr const char* kShare = "Share button";
inline constexpr const char* kSite = "Site button";
inline constexpr const char* kMoreGames = "More games button";
inline constexpr const char* kRateLater = "Rate later";
inline constexpr const char* kNotInterested = "Not interested";

inline std::string card(std::string_view id) {
    return std::string("Card ").append(id);
}

}  // namespace brenvale::NodeNames
