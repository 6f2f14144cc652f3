#include "engine/services/Files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace brenvale::Files {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// The bytes must be on the disk before the rename, or a power cut could leave the new name on an empty file.
bool writeToDisk(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) return false;
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

bool exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool folderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> read(const std::string& path) {
    const File file(exists(path) ? std::fopen(path.c_str(), "rb") : nullptr);
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 4096> block{};
    while (!std::feof(file.get())) {
        content.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
        if (std::ferror(file.get())) return std::nullopt;
    }
    return content;
}

bool write(const std::string& path, std::string_view content) {
    // The process id keeps two running copies of the app out of each other's temporary file.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    if (writeToDisk(temporary, content) && rename(temporary, path)) return true;
    remove(temporary);
    return false;
}

bool remove(const std::string& path) {
    std::error_code error;
    return exists(path) && fs::remove(path, error);
}

bool rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return folderExists(path);
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (exists(entry->path().string())) paths.push_back(entry->path().string());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace brenvale::Files
