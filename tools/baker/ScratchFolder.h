#pragma once

#include <cstdlib>

#include "tools/baker/FileIo.h"

namespace brenvale::baker {

/// A new private temporary folder, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder() : path_((std::filesystem::temp_directory_path() / "brenvale-baker-XXXXXX").string()) {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    Path operator/(const Path& name) const { return path_ / name; }

private:
    std::string path_;
};

}  // namespace brenvale::baker
