/*
 * Runs one baker command per call: it reads the source files, passes them to the matching baker
 * and writes to the path given as second argument. run tells a misused command line by returning
 * false, while failures in the work itself arrive as exceptions. main turns both into a message on
 * standard error and an exit code of 1.
 */
#include <iostream>
#include <span>

#include "tools/baker/Header.h"
#include "tools/baker/art/ArtBaker.h"
#include "tools/baker/art/ContactSheet.h"
#include "tools/baker/sound/SoundBaker.h"

namespace brenvale::baker {
namespace {

using Arguments = std::span<const std::string>;

constexpr const char* kUsage = R"(Bakes pictures and sounds. See docs/content.md.
  baker header OUT.h FOLDER NAMESPACE FILE...   write the constants of a content folder
  baker art OUT_FOLDER FILE.svg...              bake atlas pages and their index
  baker sound OUT_FOLDER FILE.sfx|FILE.abc...   bake WAV files
  baker sheet OUT.png FILE.svg...               draw pictures side by side, to look at
)";

std::vector<Source> readAll(Arguments paths) {
    std::vector<Source> sources;
    for (const std::string& path : paths) sources.push_back(Source::read(path));
    return sources;
}

/// Returns false if the arguments make no sense.
bool run(Arguments arguments) {
    // Each command needs at least its name and an output path, which are indexed just below.
    if (arguments.size() < 2) return false;
    const std::string& command = arguments[0];
    const Path out = arguments[1];
    // May be empty: art and sound accept that, while header wants a folder and a namespace and
    // sheet wants a file.
    const Arguments rest = arguments.subspan(2);
    const Cache cache = Cache::forUser(BRENVALE_BAKER_VERSION);
    if (command == "header" && rest.size() >= 2)
        writeFileIfChanged(out, generateHeader(rest[0], rest[1], readAll(rest.subspan(2))));
    else if (command == "art")
        writeAtlas(bakePictures(readAll(rest), cache), out);
    else if (command == "sound")
        bakeSounds(readAll(rest), cache, out);
    else if (command == "sheet" && !rest.empty())
        writeContactSheet(bakePictures(readAll(rest), cache), out);
    else
        return false;
    return true;
}

}  // namespace
}  // namespace brenvale::baker

int main(int argc, char** argv) {
    try {
        // The span in run points into this temporary vector, which lives until the call has
        // returned.
        if (brenvale::baker::run(std::vector<std::string>(argv + 1, argv + argc))) return 0;
        std::cerr << brenvale::baker::kUsage;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
