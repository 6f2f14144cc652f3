#include "engine/render/internal/PageCache.h"

#include <algorithm>

namespace brenvale {
namespace {

/// Mipmaps included: they add a third to each page.
constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;
/// A page used this many draw lists ago is still on show, and stays even over the budget.
constexpr std::uint64_t kRecent = 16;

}  // namespace

GpuTexture& PageCache::textureOf(AtlasPage page) {
    for (Entry& entry : entries_) {
        if (entry.page != page) continue;
        entry.lastUse = now_;
        return *entry.texture;
    }
    makeRoom();
    entries_.push_back({page, now_, GpuTexture::load(page)});
    return *entries_.back().texture;
}

void PageCache::dropUnusedSince(std::uint64_t time) {
    std::erase_if(entries_, [time](const Entry& entry) { return entry.lastUse <= time; });
}

void PageCache::makeRoom() {
    while (bytes() > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(entries_, {}, &Entry::lastUse);
        if (oldest->lastUse + kRecent >= now_) return;
        entries_.erase(oldest);
    }
}

std::size_t PageCache::bytes() const {
    std::size_t total = 0;
    for (const Entry& entry : entries_) total += entry.texture->bytesOnDevice();
    return total;
}

}  // namespace brenvale
