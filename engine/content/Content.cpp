/*
 * Locates the content folder, either from the environment or by climbing from the program's own
 * place, and accepts a folder only if it holds the font.
 */
#include "engine/content/Content.h"

#include <cstdlib>
#include <filesystem>

namespace brenvale::Content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFontFile = "Dosis-ExtraBold.otf";

/// The font is the one file that is always there, so it tells baked content from any other folder.
bool holdsContent(const fs::path& folder) {
    // With an error code, a folder that cannot be examined counts as holding no content instead of
    // throwing.
    std::error_code ignored;
    return fs::exists(folder / kFontFile, ignored);
}

fs::path searchFromProgram() {
    std::error_code ignored;
    const fs::path start = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // From /opt/game/bin this tries that folder, then /opt/game, then /opt, and stops at the root.
    // An unreadable link leaves an empty path, which goes straight to the error.
    for (fs::path place = start; place.has_relative_path(); place = place.parent_path())
        if (holdsContent(place / "content")) return place / "content";
    throw ContentError("Game content is missing: there is no content folder in " + start.string());
}

}  // namespace

std::string folder() {
    if (const char* chosen = std::getenv("BRENVALE_CONTENT_DIR"); chosen && *chosen) {
        if (!holdsContent(chosen)) throw ContentError(std::string("Game content is missing from ") + chosen);
        return chosen;
    }
    // The search runs once if it succeeds; after a throw the next call searches again.
    static const std::string found = searchFromProgram().string();
    return found;
}

std::string fontPath() {
    return folder() + "/" + kFontFile;
}

}  // namespace brenvale::Content
