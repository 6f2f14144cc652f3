#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brenvale::baker {

using Path = std::filesystem::path;

std::optional<std::string> tryReadFile(const Path& path);
std::string readFile(const Path& path);

/// Writes through a temporary file, so that neither a parallel build nor a running game sees half of it.
void writeFile(const Path& path, std::string_view bytes);

/// Leaves the file and its date alone if it already holds these bytes.
void writeFileIfChanged(const Path& path, std::string_view bytes);

}  // namespace brenvale::baker
