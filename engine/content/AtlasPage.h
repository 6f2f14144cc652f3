#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace brenvale {

/// Premultiplied RGBA, four bytes a pixel, rows from the top of the picture down.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Some whole rows of a picture whose size is `width` by `height`.
struct PixelBand {
    int width = 0;
    int height = 0;
    int firstRow = 0;
    int rows = 0;
    std::span<const std::uint8_t> rgba;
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
    /// Hands the page over from the top down, in bands that start on a multiple of 32 rows. It is several
    /// times as quick as `load`, whose time goes mostly on touching fresh memory.
    void stream(const std::function<void(const PixelBand&)>& take) const;
};

}  // namespace brenvale
