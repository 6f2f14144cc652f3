/*
 * Appends each event as one line of JSON to a local file and makes room before a line would take
 * the file past its cap.
 */
#include "engine/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"

namespace brenvale::Analytics {
namespace {

constexpr std::size_t kMaxNameBytes = 100;

std::string lineFor(std::string_view event) {
    const nlohmann::json entry = {{"event", event.substr(0, kMaxNameBytes)},
                                  {"ticks", Application::localTicks()}};
    // Cutting the name by bytes may split a character. The replace handler puts a substitute for
    // the broken part, where the default would throw.
    return entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

bool makeRoom(const std::string& path, std::size_t bytes) {
    if (!Files::exists(path)) return true;
    // The file never grows past its cap, so one that has, or cannot be read, starts again.
    const std::optional<std::string> old = Files::read(path, kMaxFileBytes);
    if (!old) return Files::write(path, "");
    if (old->size() + bytes <= kMaxFileBytes) return true;
    // Cuts at a line end so that the first line kept is whole: 32,700 bytes are searched from
    // 32,700 - 16,384 = 16,316.
    const std::size_t lineEnd = old->find('\n', old->size() - kMaxFileBytes / 2);
    return Files::write(path, lineEnd == std::string::npos ? "" : old->substr(lineEnd + 1));
}

}  // namespace

void record(std::string_view event) {
    const std::string path = file();
    const std::string line = lineFor(event);
    // Flushed before the stream is tested, so that a failed write is noticed.
    if (makeRoom(path, line.size()) && std::ofstream(path, std::ios::app) << line << std::flush) return;
    Log::warning("Cannot write to " + path);
}

std::string file() {
    return Application::persistentDataFolder() + "/analytics.jsonl";
}

}  // namespace brenvale::Analytics
