/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "engine/services/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace brenvale {

ScratchFolder::ScratchFolder()
    : path_((std::filesystem::temp_directory_path() / "brenvale-XXXXXX").string()) {
    // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace brenvale
