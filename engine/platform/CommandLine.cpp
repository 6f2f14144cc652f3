/*
 * Turns the program's arguments into a CommandLine, and holds the texts for help and version.
 * Sizes pass through parseWindowSize, which answers bad text with nothing; requireSize turns that
 * into the exception that parse lets through.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <string>

namespace brenvale {
namespace {

// The error message follows these two limits, but the comment on parseWindowSize in the header
// spells them out and must be changed by hand.
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must fill the text: "540px", " 540" and an empty text fail, as does a number too
    // large for an int.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (!whole || side < kShortestSide || side > kLongestSide) return std::nullopt;
    return side;
}

WindowSize requireSize(std::string_view text) {
    if (const std::optional<WindowSize> size = parseWindowSize(text)) return *size;
    throw CommandLineError("--size needs WIDTHxHEIGHT, each from " + std::to_string(kShortestSide) + " to " +
                           std::to_string(kLongestSide) + ", for example 540x960");
}

}  // namespace

std::optional<WindowSize> parseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = parseSide(text.substr(0, cross));
    // With the split at the first 'x', a second one stays in this half, so "540x960x2" is refused.
    // In "540x" this half is empty and is refused too.
    const std::optional<int> height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

// Reads to the end even after --help, so a later unknown option still throws. If --size is
// repeated, the last one counts.
CommandLine CommandLine::parse(std::span<const char* const> arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            result.help = true;
        } else if (argument == "--version") {
            result.version = true;
        } else if (argument == "--fullscreen") {
            result.fullscreen = true;
        } else if (argument == "--size") {
            // Takes the next argument as the value, whatever it looks like. With none left, the
            // empty text brings the same error as a bad size.
            result.size = requireSize(++i < arguments.size() ? arguments[i] : "");
        } else {
            throw CommandLineError("unknown option '" + std::string(argument) + "' (try --help)");
        }
    }
    return result;
}

std::string_view CommandLine::usage() {
    return "Usage: brenvale [OPTION]...\n"
           "Short games for two people on one screen, or one against the computer.\n"
           "\n"
           "  --fullscreen  fill the display\n"
           "  --size WxH    the window's size (540x960, or less on a small display)\n"
           "  --help        show this text\n"
           "  --version     show the version\n"
           "\n"
           "Play by touch or with the mouse. Escape goes back.\n"
           "BRENVALE_DATA_DIR names another folder for options and preferences.\n";
}

std::string_view CommandLine::versionLine() {
    // The pieces are joined at compile time, so BRENVALE_VERSION must be a string literal.
    return "Brenvale " BRENVALE_VERSION "\n";
}

}  // namespace brenvale
