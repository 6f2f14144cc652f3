#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Events, one JSON object a line, in a file of the data folder. They are sent nowhere.
namespace brenvale::Analytics {

/// The older half of the file is dropped when it would grow past this.
inline constexpr std::size_t kMaxFileBytes = std::size_t{32} << 10;

void record(std::string_view event);
std::string file();

}  // namespace brenvale::Analytics
