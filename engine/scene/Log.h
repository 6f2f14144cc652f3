#pragma once

#include <functional>
#include <string_view>

namespace brenvale {

enum class LogLevel { Info, Warning, Error };

/// The debug log. Lines go to standard error unless a LogCapture takes them.
namespace Log {

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

/// The global switch; while it is off nothing is written or captured.
void setEnabled(bool enabled);
bool isEnabled();

/// Writes a line to standard error, for a capture that wants to pass it on.
void print(LogLevel level, std::string_view line);

}  // namespace Log

/// Receives every log line for as long as it lives. Captures nest; the newest one wins.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink previous_;
};

}  // namespace brenvale
