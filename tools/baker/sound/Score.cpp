#include "tools/baker/sound/Score.h"

#include <glib.h>

#include <cstdio>

#include "tools/baker/ScratchFolder.h"
#include "tools/baker/Text.h"
#include "tools/baker/sound/Mastering.h"

namespace brenvale::baker {
namespace {

constexpr Reverb kDefaultRoom{.amount = 0.15, .time = 1.2};

/// Returns what abc2midi printed.
std::string runAbc2midi(const Path& score, const Path& midi) {
    std::vector<std::string> words{"abc2midi", score.string(), "-o", midi.string()};
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    char* printed = nullptr;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &printed,
                      nullptr, nullptr, nullptr))
        throw BakeError("cannot run abc2midi (package abcmidi)");
    return std::unique_ptr<char, decltype(&g_free)>(printed, g_free).get();
}

/// abc2midi carries on after a fault, and a bar of the wrong length is only a warning to it.
void rejectComplaints(const std::string& printed) {
    for (const std::string& line : split(printed, "\n")) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        int number = 0;
        const bool located = std::sscanf(line.c_str(), "%*s in line-char %d", &number) == 1;
        throw BakeError(located ? line.substr(line.find(':') + 2) : line, number);
    }
}

MidiSong compile(const std::string& abc) {
    const ScratchFolder scratch;
    writeFile(scratch / "score.abc", abc);
    rejectComplaints(runAbc2midi(scratch / "score.abc", scratch / "score.mid"));
    const std::optional<std::string> midi = tryReadFile(scratch / "score.mid");
    if (!midi) throw BakeError("there is no tune: a score starts with X:1 and its header ends with K:");
    return parseMidi(*midi);
}

}  // namespace

std::string bakeScore(const std::string& abc, Orchestra& orchestra) {
    const MidiSong song = compile(abc);
    Mastering mastering{.reverb = kDefaultRoom};
    Dice dice(0);
    for (const Statement& statement : parseStatements(abc, "%%bake")) {
        if (statement.verb() == "loop")
            mastering.loopLength = song.length;
        else if (!mastering.read(statement, dice))
            statement.fail("unknown setting '" + statement.verb() + "'");
        statement.rejectUnread();
    }
    return mastering.finish(orchestra.play(song.events));
}

}  // namespace brenvale::baker
