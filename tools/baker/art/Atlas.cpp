/*
 * Packs pictures into pages and records where each one landed. Some pictures take a page alone;
 * the others are grouped, sorted by height and laid out on shelves, with a new page started
 * whenever one is full. Cells carry a margin filled with the picture's own edge pixels, and the
 * entries' coordinates leave that margin out. Cells point into the picture list, which must stay
 * in place until packing ends.
 */
#include "tools/baker/art/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <string>

namespace brenvale::baker {
namespace {

// The limit for both sides of a shared page; a finished page is only as large as its cells need.
constexpr int kSharedPageSide = 2048;
/// One texel of the deepest clean mipmap. Cells start on multiples of it and have it as their margin.
constexpr int kMargin = 1 << AtlasPage::kDeepestCleanMipmap;
// A cell of 1024 by 576 has exactly this area and may still share, since only larger ones are
// turned away.
constexpr int kLargestSharedArea = 768 * 768;
/// Shelves leave gaps, so a page needs about this much more area than its cells.
constexpr double kPackingSlack = 1.2;

/// A picture's rectangle on a page, margin included.
struct Cell {
    const BakedPicture* picture;
    int width, height;
    int x = 0, y = 0;
};

int roundUpToMargin(int pixels) {
    // With a margin of 8, 13 pixels become (13 + 7) / 8 * 8 = 16.
    return (pixels + kMargin - 1) / kMargin * kMargin;
}

// Both sides come out as multiples of the margin, and so do the positions that fillShelves adds up
// from them.
Cell cellFor(const BakedPicture& picture) {
    return {&picture, roundUpToMargin(picture.pixels.width) + 2 * kMargin,
            roundUpToMargin(picture.pixels.height) + 2 * kMargin};
}

bool needsOwnPage(const Cell& cell) {
    // The menu shows every game's card, and should not load the rest of each game's pictures with it.
    if (cell.picture->entry.name == "card") return true;
    // The limit on the sides also guarantees that any cell left to share fits on an empty page,
    // which the shelf code relies on.
    return cell.picture->entry.tiles || std::max(cell.width, cell.height) > kSharedPageSide ||
           cell.width * cell.height > kLargestSharedArea;
}

/// A width that makes the page roughly square.
int pageWidthFor(std::span<const Cell> cells) {
    double area = 0;
    int widest = 0;
    for (const Cell& cell : cells) {
        area += cell.width * cell.height;
        widest = std::max(widest, cell.width);
    }
    // An area of 1,000,000 gives a width of about 1095. The clamp needs widest to be within the
    // page side, which needsOwnPage ensures.
    return std::clamp(static_cast<int>(std::sqrt(area * kPackingSlack)), widest, kSharedPageSide);
}

/// Lays cells, tallest first, in rows until the page is full, and returns those that found room.
std::span<Cell> fillShelves(std::span<Cell> cells) {
    const int pageWidth = pageWidthFor(cells);
    int x = 0, y = 0, nextShelf = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Cell& cell = cells[index];
        // A full shelf starts a new one below the tallest cell so far.
        if (x + cell.width > pageWidth) x = 0, y = nextShelf;
        // Stops at the first cell that does not fit, even if a later one would, so that the placed
        // cells are a prefix and the rest stays one span.
        if (y + cell.height > kSharedPageSide) return cells.first(index);
        cell.x = x;
        cell.y = y;
        x += cell.width;
        nextShelf = std::max(nextShelf, y + cell.height);
    }
    return cells;
}

std::size_t offsetOf(const Pixels& pixels, int x, int y) {
    return 4 * (static_cast<std::size_t>(y) * pixels.width + x);
}

void paint(const Cell& cell, Pixels& page) {
    const Pixels& from = cell.picture->pixels;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            // Clamping repeats the edge pixels across the margin and the rounding, so filtering
            // near an edge meets the picture's own colours. For a picture 10 wide and a margin of
            // 8, columns 0 to 8 read column 0, and columns from 17 on read column 9.
            const std::size_t nearest = offsetOf(from, std::clamp(x - kMargin, 0, from.width - 1),
                                                 std::clamp(y - kMargin, 0, from.height - 1));
            std::memcpy(&page.rgba[offsetOf(page, cell.x + x, cell.y + y)], &from.rgba[nearest], 4);
        }
    }
}

baked::IndexEntry placedEntry(const Cell& cell, const Pixels& page) {
    const auto fraction = [](int part, int whole) {
        return static_cast<float>(part) / static_cast<float>(whole);
    };
    baked::IndexEntry entry = cell.picture->entry;
    entry.uLeft = fraction(cell.x + kMargin, page.width);
    entry.uRight = fraction(cell.x + kMargin + cell.picture->pixels.width, page.width);
    entry.vTop = fraction(cell.y + kMargin, page.height);
    entry.vBottom = fraction(cell.y + kMargin + cell.picture->pixels.height, page.height);
    return entry;
}

void addSharedPage(std::span<const Cell> cells, Atlas& atlas) {
    Pixels page;
    for (const Cell& cell : cells) {
        page.width = std::max(page.width, cell.x + cell.width);
        page.height = std::max(page.height, cell.y + cell.height);
    }
    // The offset of the row just past the end is the page's size in bytes.
    page.rgba.resize(offsetOf(page, 0, page.height));
    for (const Cell& cell : cells) {
        paint(cell, page);
        // The page is pushed only after the loop, so the current count is the index it will get.
        atlas.entries.emplace_back(placedEntry(cell, page)).page = static_cast<int>(atlas.pages.size());
    }
    atlas.pages.push_back(std::move(page));
}

// Moves the pixels out, so a picture given its own page must not be in a cell as well. The entry
// keeps the coordinates it came with.
void addOwnPage(BakedPicture& picture, Atlas& atlas) {
    atlas.entries.emplace_back(picture.entry).page = static_cast<int>(atlas.pages.size());
    atlas.pages.push_back(std::move(picture.pixels));
}

void addSharedPages(std::vector<Cell>& cells, Atlas& atlas) {
    // A stable sort keeps cells of equal height in input order, so the same input gives the same
    // layout.
    std::ranges::stable_sort(cells, std::greater{}, &Cell::height);
    // The loop ends because the first remaining cell always fits at the corner of a new page.
    for (std::span<Cell> rest = cells; !rest.empty();) {
        const std::span<Cell> placed = fillShelves(rest);
        addSharedPage(placed, atlas);
        rest = rest.subspan(placed.size());
    }
}

}  // namespace

Atlas packAtlas(std::vector<BakedPicture> pictures) {
    Atlas atlas;
    // An ordered map visits groups by name, which keeps page numbers repeatable. Their pages
    // follow those of the pictures that stand alone.
    std::map<std::string, std::vector<Cell>> groups;
    for (BakedPicture& picture : pictures) {
        if (const Cell cell = cellFor(picture); needsOwnPage(cell))
            addOwnPage(picture, atlas);
        else
            groups[picture.pageGroup].push_back(cell);
    }
    for (auto& [group, cells] : groups) addSharedPages(cells, atlas);
    return atlas;
}

}  // namespace brenvale::baker
