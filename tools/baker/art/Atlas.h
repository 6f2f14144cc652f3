#pragma once

#include <vector>

#include "engine/content/internal/BakedFormat.h"

namespace brenvale::baker {

struct BakedPicture {
    baked::IndexEntry entry;
    Pixels pixels;
    /// Copies of pictures made for one group share pages apart from the rest; empty for the rest.
    std::string pageGroup{};
};

struct Atlas {
    std::vector<Pixels> pages;
    std::vector<baked::IndexEntry> entries;
};

/// Small pictures share pages, each in a margin made of its own edge pixels so that neither filtering nor
/// mipmaps mix it with a neighbour, and only with pictures of their own page group. Tiling and large
/// pictures, and cards, fill a page of their own.
Atlas packAtlas(std::vector<BakedPicture> pictures);

}  // namespace brenvale::baker
