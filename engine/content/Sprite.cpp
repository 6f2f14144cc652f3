/*
 * Resolves sprite handles through the shared picture library, and answers for an empty sprite
 * without asking it.
 */
#include "engine/content/Sprite.h"

#include "engine/content/internal/PictureLibrary.h"

namespace brenvale {

Sprite Sprite::fromPixels(std::string_view name, Pixels pixels, SpriteInfo info) {
    return Sprite(PictureLibrary::instance().add(name, std::move(pixels), info));
}

std::vector<AtlasPage> Sprite::pagesOfFolder() const {
    return id_ ? PictureLibrary::instance().pagesBeside(id_) : std::vector<AtlasPage>();
}

const SpriteInfo& Sprite::info() const {
    // Static, because the caller gets a reference that must outlast the call.
    static const SpriteInfo kEmpty;
    return id_ ? PictureLibrary::instance().find(id_) : kEmpty;
}

}  // namespace brenvale
