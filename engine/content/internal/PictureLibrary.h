#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/content/Sprite.h"

namespace brenvale {

/// What the process knows of its pictures. A folder's index is read when one of them is first asked for.
class PictureLibrary {
public:
    static PictureLibrary& instance();

    const SpriteInfo& find(ContentId id);
    Pixels load(AtlasPage page) const;
    void stream(AtlasPage page, const std::function<void(const PixelBand&)>& take) const;
    /// All pages of the folder that a picture was baked in.
    std::vector<AtlasPage> pagesBeside(ContentId id);
    /// Returns the name in storage that lasts as long as the library.
    const char* add(std::string_view name, Pixels pixels, SpriteInfo info);

private:
    /// A page file's path, or the pixels of a picture made at run time.
    using PageSource = std::variant<std::string, Pixels>;

    void readIndex(const std::string& folder);
    AtlasPage addPage(PageSource source);

    std::unordered_map<std::uint64_t, SpriteInfo> sprites_;
    std::vector<PageSource> pages_;
    std::map<std::string, std::vector<AtlasPage>> foldersRead_;
    std::set<std::string> madeNames_;
};

}  // namespace brenvale
