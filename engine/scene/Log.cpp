/*
 * Passes each log line through one switch and on to one current sink, standard error by default. A
 * `LogCapture` swaps its own sink in and puts the former one back when it dies, so nested captures
 * must end in reverse order.
 */
#include "engine/scene/Log.h"

#include <cstdio>
#include <utility>

namespace brenvale {
namespace {

bool logEnabled = true;

LogCapture::Sink& currentSink() {
    static LogCapture::Sink sink = Log::print;
    return sink;
}

void write(LogLevel level, std::string_view line) {
    if (logEnabled) currentSink()(level, line);
}

const char* labelOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "info";
    }
}

}  // namespace

void Log::info(std::string_view line) {
    write(LogLevel::Info, line);
}
void Log::warning(std::string_view line) {
    write(LogLevel::Warning, line);
}
void Log::error(std::string_view line) {
    write(LogLevel::Error, line);
}
void Log::setEnabled(bool enabled) {
    logEnabled = enabled;
}
bool Log::isEnabled() {
    return logEnabled;
}

void Log::print(LogLevel level, std::string_view line) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s: %.*s\n", labelOf(level), static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture(Sink sink) : previous_(std::exchange(currentSink(), std::move(sink))) {}
LogCapture::~LogCapture() {
    currentSink() = std::move(previous_);
}

}  // namespace brenvale
