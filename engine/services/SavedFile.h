#pragma once

#include <string>
#include <string_view>

/// How every store of the player's data meets trouble with its files, so that all of them report it alike.
namespace brenvale::SavedFile {

/// For a file that exists but does not hold what its store expects: renames it to its name + ".damaged",
/// replacing an earlier one, so that it can be looked at and is not read again, and warns.
void setAside(const std::string& path);

/// `Files::write`, with a warning when it fails.
[[nodiscard]] bool write(const std::string& path, std::string_view content);

}  // namespace brenvale::SavedFile
