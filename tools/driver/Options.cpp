/*
 * Turns the words of the command line into an Options value, or throws UsageError with a message
 * fit to show. parse sorts the words: one that starts with two dashes goes to set together with
 * the word after it, and the rest must form a known command with its exact number of words.
 * Options may stand before or after the command, and a repeated one overrides the earlier value.
 * The number checks are shared, and numberFrom and levelCalled also serve the script language.
 */
#include "tools/driver/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/services/Publisher.h"
#include "tools/driver/UsageError.h"

namespace brenvale {
namespace {

constexpr const char* kUsage =
    "usage: brenvale-drive list | match ID | bench ID | soak | script FILE, with the options in "
    "docs/driver.md";

std::string oneOf(const std::string& word, std::initializer_list<std::string_view> allowed) {
    if (std::ranges::find(allowed, word) == allowed.end()) throw UsageError("unknown value \"" + word + '"');
    return word;
}

int wholeNumber(const std::string& word, int lowest, int highest) {
    // Reads through double, so "1e3" passes as 1000 while "29.5" is refused. The bounds are
    // checked first, which keeps the cast to int in range.
    const double number = numberFrom(word, lowest, highest);
    if (number != static_cast<int>(number)) throw UsageError('"' + word + "\" is not a whole number");
    return static_cast<int>(number);
}

std::uint64_t seedFrom(const std::string& word) {
    std::uint64_t seed = 0;
    const char* end = word.data() + word.size();
    // Parsed directly as an integer, because a double cannot hold every 64-bit value exactly. A
    // minus sign, trailing characters, an empty word and a number too large all fail.
    const auto [stop, failure] = std::from_chars(word.data(), end, seed);
    if (failure != std::errc() || stop != end)
        throw UsageError('"' + word + "\" is not a whole number of 64 bits");
    return seed;
}

void setSize(RunSettings& run, const std::string& size) {
    // Splits at the first x, so "540x960" gives 540 and 960, while in "540x960x2" the height
    // "960x2" is refused.
    const std::size_t cross = size.find('x');
    if (cross == std::string::npos) throw UsageError("a size is written like 540x960, not \"" + size + '"');
    run.width = wholeNumber(size.substr(0, cross), 64, 4096);
    run.height = wholeNumber(size.substr(cross + 1), 64, 4096);
}

void set(Options& options, const std::string& name, const std::string& value) {
    RunSettings& run = options.run;
    // The table is built anew on each call because its entries refer to this call's options and
    // value. Only the entry that is looked up runs.
    const std::map<std::string_view, std::function<void()>> setters{
        {"--seed", [&] { run.seed = seedFrom(value); }},
        {"--size", [&] { setSize(run, value); }},
        {"--lang", [&] { run.language = languageFromCode(oneOf(value, {"en", "it"})); }},
        {"--fps", [&] { run.fps = wholeNumber(value, 10, 1000); }},
        {"--data", [&] { run.dataFolder = value; }},
        {"--log", [&] { run.verbose = oneOf(value, {"all", "problems"}) == "all"; }},
        {"--red", [&] { options.red = oneOf(value, {"bot", "monkey", "idle"}); }},
        {"--blue", [&] { options.blue = oneOf(value, {"bot", "monkey", "idle", "easy", "medium", "hard"}); }},
        {"--limit", [&] { options.limit = numberFrom(value, 0, 1e6); }},
        {"--matches", [&] { options.matches = wholeNumber(value, 1, 1'000'000); }},
        {"--sheet", [&] { options.sheet = value; }},
        {"--wav", [&] { options.wav = value; }},
    };
    const auto setter = setters.find(name);
    if (setter == setters.end()) throw UsageError("unknown option " + name);
    // An option at the end of the line arrives here with an empty value. The name is checked
    // first, so an unknown option is reported as unknown even without a value.
    if (value.empty()) throw UsageError(name + " needs a value");
    try {
        setter->second();
    } catch (const UsageError& error) {
        // Puts the option in front of the message: "--fps 5" gives --fps: "5" is not a number from
        // 10 to 1000.
        throw UsageError(name + ": " + error.what());
    }
}

}  // namespace

Options Options::parse(std::span<const std::string> words) {
    Options options;
    options.run.publisherFile = Publisher::fileFromEnvironment();
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Asking for help travels the same way as an error, with the usage text as its message.
        if (words[i] == "--help") throw UsageError(kUsage);
        if (words[i].starts_with("--")) {
            set(options, words[i], i + 1 < words.size() ? words[i + 1] : "");
            // Skips the value just used, so that it is not read as a command or an option. A value
            // may therefore begin with dashes itself.
            ++i;
        } else {
            plain.push_back(words[i]);
        }
    }
    const std::map<std::string_view, std::size_t> wordCounts{
        {"list", 1}, {"match", 2}, {"bench", 2}, {"soak", 1}, {"script", 2}};
    // The empty case is tested first because front needs at least one word.
    const auto command = plain.empty() ? wordCounts.end() : wordCounts.find(plain.front());
    if (command == wordCounts.end() || command->second != plain.size()) throw UsageError(kUsage);
    options.command = plain.front();
    // For the one-word commands this is the command itself.
    options.subject = plain.back();
    return options;
}

std::optional<Difficolta> levelCalled(std::string_view word) {
    if (word == "easy") return Difficolta::Easy;
    if (word == "medium") return Difficolta::Medium;
    if (word == "hard") return Difficolta::Hard;
    return std::nullopt;
}

double numberFrom(const std::string& word, double lowest, double highest) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, failure] = std::from_chars(word.data(), end, number);
    // NaN needs its own test, since it compares false with both bounds. The test of stop refuses a
    // word like "12px", whose start alone is a number. Both bounds are allowed values.
    if (failure != std::errc() || stop != end || std::isnan(number) || number < lowest || number > highest) {
        throw UsageError('"' + word + "\" is not a number from " + std::to_string(std::llround(lowest)) +
                         " to " + std::to_string(std::llround(highest)));
    }
    return number;
}

}  // namespace brenvale
