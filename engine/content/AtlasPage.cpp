#include "engine/content/AtlasPage.h"

#include "engine/content/internal/PictureLibrary.h"

namespace brenvale {

Pixels AtlasPage::load() const {
    return *this ? PictureLibrary::instance().load(*this) : Pixels{};
}

}  // namespace brenvale
