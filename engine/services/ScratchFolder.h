#pragma once

#include <string>

namespace brenvale {

/// A new, private, empty folder in the system's temporary space, deleted with all it holds when this goes.
class ScratchFolder {
public:
    /// Throws std::system_error if no folder can be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace brenvale
