/*
 * Reads and writes whole files as raw bytes, with a missing file told apart from an empty one.
 */
#include "tools/baker/FileIo.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace brenvale::baker {

std::optional<std::string> tryReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets the fail state of this stream only, and the result is still an empty
    // string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string readFile(const Path& path) {
    std::optional<std::string> bytes = tryReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

void writeFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The temporary lies beside its target, so the rename stays within one file system, and the
    // process id keeps parallel processes apart.
    const Path temporary = path.string() + "." + std::to_string(getpid()) + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a failure that shows only then.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(temporary, path);
}

void writeFileIfChanged(const Path& path, std::string_view bytes) {
    // A missing file compares unequal even to empty bytes, so it is still created.
    if (tryReadFile(path) != bytes) writeFile(path, bytes);
}

}  // namespace brenvale::baker
