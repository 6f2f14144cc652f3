#pragma once

#include <vector>

#include "tools/baker/Source.h"

namespace brenvale::baker {

/// The text of a folder's Content.h. It depends on the names of things only, never on how they look or
/// sound, so that editing them recompiles nothing.
std::string generateHeader(const std::string& folder, const std::string& nameSpace,
                           const std::vector<Source>& sources);

}  // namespace brenvale::baker
