#pragma once

#include "tools/baker/art/Picture.h"

namespace brenvale::baker {

/// Throws BakeError if the document is refused or draws nothing.
Pixels rasterise(const Picture& picture);

}  // namespace brenvale::baker
