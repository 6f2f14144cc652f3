#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access. Nothing here throws or logs: a failure is the result, for the caller to report.
namespace brenvale::Files {

/// True for a regular file only.
bool exists(const std::string& path);
bool folderExists(const std::string& path);

/// Every file that the app keeps is far smaller than this, so a larger one is damage, which would cost its
/// whole size in memory and more in parsing.
inline constexpr std::size_t kLargestRead = std::size_t{1} << 20;

/// Nothing for a file that cannot be read or holds more than `largest` bytes.
std::optional<std::string> read(const std::string& path, std::size_t largest = kLargestRead);
/// Writes a temporary file and renames it, so the path holds the old content or the new, never a part.
/// The folder must exist.
[[nodiscard]] bool write(const std::string& path, std::string_view content);
/// Deletes the temporary files that `write` left in a folder when its process was killed. Those of other
/// running processes stay. Call it before the folder's first write.
void removeStaleTemporaries(const std::string& folder);

/// True when it deleted a file.
bool remove(const std::string& path);
/// Replaces whatever file is at `to`.
bool rename(const std::string& from, const std::string& to);

/// Makes missing parents too. True when the folder is there afterwards.
bool createFolder(const std::string& path);
/// The full paths of the regular files directly in a folder, sorted.
std::vector<std::string> list(const std::string& folder);

}  // namespace brenvale::Files
