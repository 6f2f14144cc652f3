#pragma once

#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"

namespace brenvale {

/// The characters of a UTF-8 text with their sizes, not yet placed. Whatever is not a well-formed size
/// tag stays as text.
std::vector<TextLayout::Character> readMarkup(std::string_view text, const TextStyle& style);

}  // namespace brenvale
