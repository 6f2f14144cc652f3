#pragma once

#include "tools/baker/sound/Orchestra.h"

namespace brenvale::baker {

int variantCount(const std::string& recipe);

/// Mixes one variant (from 0) of an effect, and returns a mono WAV file.
std::string bakeRecipe(const std::string& recipe, int variant, Orchestra& orchestra);

}  // namespace brenvale::baker
