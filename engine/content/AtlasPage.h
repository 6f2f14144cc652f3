#pragma once

#include <cstdint>
#include <vector>

namespace brenvale {

/// Premultiplied RGBA, four bytes a pixel, rows from the top of the picture down.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// One texture's worth of baked pictures. A page never mixes content folders.
struct AtlasPage {
    /// Pictures on a shared page stay apart down to this mipmap level, and no further.
    static constexpr int kDeepestCleanMipmap = 3;

    /// Unique and stable for the life of the process; negative for no page.
    int id = -1;

    explicit operator bool() const { return id >= 0; }
    bool operator==(const AtlasPage&) const = default;

    /// Reads the page, in a few milliseconds. Nothing is kept here: upload the pixels and drop them, and
    /// release the texture when the page is no longer drawn. Throws ContentError if the file is damaged.
    Pixels load() const;
};

}  // namespace brenvale
