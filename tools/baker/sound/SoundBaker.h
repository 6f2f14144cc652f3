#pragma once

#include "tools/baker/Cache.h"
#include "tools/baker/Source.h"

namespace brenvale::baker {

/// The clips that a score or a recipe yields: "name", or "name.0", "name.1"... for variants.
std::vector<std::string> clipNames(const Source& source);

/// Writes each clip of each source to "<folder>/<clip name>.wav".
void bakeSounds(const std::vector<Source>& sources, const Cache& cache, const Path& folder);

}  // namespace brenvale::baker
