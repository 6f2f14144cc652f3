#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/AtlasPage.h"
#include "engine/render/internal/GpuTexture.h"

namespace brenvale {

/// The atlas pages on the graphics device. Each is loaded when it is first drawn, and those unused for
/// longest make room once the cache is full.
class PageCache {
public:
    GpuTexture& textureOf(AtlasPage page);
    /// Tells the cache that another draw list begins.
    void tick() { ++now_; }
    std::uint64_t now() const { return now_; }
    void dropUnusedSince(std::uint64_t time);

private:
    struct Entry {
        AtlasPage page;
        std::uint64_t lastUse = 0;
        std::unique_ptr<GpuTexture> texture;
    };

    void makeRoom();
    std::size_t bytes() const;

    std::vector<Entry> entries_;
    std::uint64_t now_ = 0;
};

}  // namespace brenvale
