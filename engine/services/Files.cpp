#include "engine/services/Files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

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

constexpr std::string_view kTemporaryMark = ".tmp";

std::string temporaryOf(const std::string& path, pid_t process) {
    return path + std::string(kTemporaryMark) + std::to_string(process);
}

/// The process that was writing a temporary file, or nothing for any other name.
std::optional<pid_t> writerOf(const std::string& name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(mark + kTemporaryMark.size());
    pid_t process = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || process <= 0)
        return std::nullopt;
    return process;
}

/// This process is not writing while it sweeps, so a file of its own number is an earlier process's.
bool isRunningElsewhere(pid_t process) {
    return process != getpid() && (::kill(process, 0) == 0 || errno == EPERM);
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

std::optional<std::string> read(const std::string& path, std::size_t largest) {
    const File file(exists(path) ? std::fopen(path.c_str(), "rb") : nullptr);
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 4096> block{};
    // The size is counted as it is read, since the file may grow meanwhile.
    while (!std::feof(file.get())) {
        content.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
        if (std::ferror(file.get()) || content.size() > largest) return std::nullopt;
    }
    return content;
}

bool write(const std::string& path, std::string_view content) {
    // The process id keeps two running copies of the app out of each other's temporary file.
    const std::string temporary = temporaryOf(path, getpid());
    if (writeToDisk(temporary, content) && rename(temporary, path)) return true;
    remove(temporary);
    return false;
}

void removeStaleTemporaries(const std::string& folder) {
    for (const std::string& path : list(folder)) {
        const std::optional<pid_t> writer = writerOf(fs::path(path).filename().string());
        if (writer && !isRunningElsewhere(*writer)) remove(path);
    }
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
