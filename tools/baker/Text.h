#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenvale::baker {

/// The non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws BakeError unless the whole text is a finite number.
double parseNumber(std::string_view text);

/// "cue-ball" and "cue_ball" give "cueBall". Throws BakeError if no C++ name can be made.
std::string camelCase(std::string_view fileStem);

}  // namespace brenvale::baker
