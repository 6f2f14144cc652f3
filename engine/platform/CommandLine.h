#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace brenvale {

/// The message is one line that names the argument at fault.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// Reads "540x960". Nothing if the text is anything else, or a side is outside 64..8192.
std::optional<WindowSize> parseWindowSize(std::string_view text);

struct CommandLine {
    bool help = false;
    bool version = false;
    bool fullscreen = false;
    std::optional<WindowSize> size;

    /// `arguments` leaves out the program's name. Throws CommandLineError.
    static CommandLine parse(std::span<const char* const> arguments);
    static std::string_view usage();
    static std::string_view versionLine();
};

}  // namespace brenvale
