#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/match/Difficolta.h"
#include "tools/driver/AppRun.h"

namespace brenvale {

/// The driver's command line.
struct Options {
    std::string command;
    /// The game's id, or the script's file.
    std::string subject;
    RunSettings run;
    std::string red = "bot";
    std::string blue = "medium";
    double limit = 900;
    int matches = 100;
    std::string sheet;
    std::string wav;

    /// Takes the words after the program's name. Throws UsageError.
    static Options parse(std::span<const std::string> words);
};

/// None for any word but "easy", "medium" and "hard".
std::optional<Difficolta> levelCalled(std::string_view word);

/// Throws UsageError unless the whole word is a number between the bounds.
double numberFrom(const std::string& word, double lowest, double highest);

}  // namespace brenvale
