/*
 * Passes reads on to the shared picture library; without a page, stream never calls `take` and
 * load returns an empty picture.
 */
#include "engine/content/AtlasPage.h"

#include "engine/content/internal/PictureLibrary.h"

namespace brenvale {

void AtlasPage::stream(const std::function<void(const PixelBand&)>& take) const {
    if (*this) PictureLibrary::instance().stream(*this, take);
}

Pixels AtlasPage::load() const {
    return *this ? PictureLibrary::instance().load(*this) : Pixels{};
}

}  // namespace brenvale
