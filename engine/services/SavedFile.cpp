/*
 * Adds to the silent `Files` calls the warnings that a store would otherwise have to write itself.
 */
#include "engine/services/SavedFile.h"

#include "engine/scene/Log.h"
#include "engine/services/Files.h"

namespace brenvale::SavedFile {

void setAside(const std::string& path) {
    const std::string aside = path + ".damaged";
    const bool kept = Files::rename(path, aside);
    // The warning comes whether or not the rename worked; if it failed, the damaged file keeps its
    // name.
    Log::warning(path + " is damaged, so the defaults are used" +
                 (kept ? "; it is kept as " + aside : ", and it cannot be set aside"));
}

bool write(const std::string& path, std::string_view content) {
    if (Files::write(path, content)) return true;
    Log::warning("Failed to save " + path + "; the file is left as it was");
    return false;
}

}  // namespace brenvale::SavedFile
