#pragma once

#include "tools/baker/Cache.h"
#include "tools/baker/Source.h"
#include "tools/baker/art/Atlas.h"

namespace brenvale::baker {

/// Draws every picture, with the defaults.txt that lies beside its file.
std::vector<BakedPicture> bakePictures(const std::vector<Source>& sources, const Cache& cache);

/// Writes the pages, and then the index that refers to them.
void writeAtlas(std::vector<BakedPicture> pictures, const Path& folder);

}  // namespace brenvale::baker
