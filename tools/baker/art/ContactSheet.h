#pragma once

#include "tools/baker/FileIo.h"
#include "tools/baker/art/Atlas.h"

namespace brenvale::baker {

/// Writes a PNG that shows each picture with its bounds, pivot, name and size in world units.
void writeContactSheet(const std::vector<BakedPicture>& pictures, const Path& file);

}  // namespace brenvale::baker
