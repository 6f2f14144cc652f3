/*
 * Turns picture sources into pixels plus index entries, and writes packed pages with their index.
 * Drawing goes through the cache, while opacity and the opaque core are worked out from the pixels
 * on every run. The core search sweeps the rows, keeps a height for each column, and asks for the
 * largest rectangle that stands on the current row.
 */
#include "tools/baker/art/ArtBaker.h"

#include <vector>

#include "engine/math/Rect.h"
#include "tools/baker/art/Rasteriser.h"

namespace brenvale::baker {
namespace {

Attributes defaultsBeside(const Source& source) {
    const Path path = source.path.parent_path() / "defaults.txt";
    // A missing file reads as empty text. Errors in it are blamed on defaults.txt itself; they
    // leave as a plain runtime_error, so the blame of the picture source around this call does not
    // wrap them again.
    const Source defaults{path, tryReadFile(path).value_or("")};
    return defaults.blame([&] { return parseDefaults(defaults.text); });
}

bool isOpaque(const Pixels& pixels) {
    // Alpha is the fourth byte of each pixel.
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4)
        if (pixels.rgba[alpha] != 0xFF) return false;
    return true;
}

/// The sides of a rectangle of pixels, in columns from the left and rows from the top; the ends are outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int area() const { return (right - left) * (bottom - top); }
};

/// The largest rectangle under a skyline of columns that rise `heights` rows above `baseRow`.
PixelBox largestUnder(const std::vector<int>& heights, int baseRow) {
    PixelBox best;
    std::vector<int> rising;  // Columns whose heights rise from left to right.
    const int columns = static_cast<int>(heights.size());
    // The extra step past the last column has height 0, which closes every rectangle still open.
    for (int column = 0; column <= columns; ++column) {
        const int height = column < columns ? heights[static_cast<std::size_t>(column)] : 0;
        // For heights 2, 1, 2, column 1 closes column 0 with area 2. The end step closes column 2
        // with area 2, then column 1, which reaches across all three columns for area 3 and wins.
        while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
            const int top = heights[static_cast<std::size_t>(rising.back())];
            rising.pop_back();
            // The column now on top of the stack is the nearest lower one to the left, so the
            // rectangle starts just after it.
            const int left = rising.empty() ? 0 : rising.back() + 1;
            const PixelBox box{left, baseRow + 1 - top, column, baseRow + 1};
            if (box.area() > best.area()) best = box;
        }
        rising.push_back(column);
    }
    return best;
}

/// The largest rectangle of pixels that let nothing through, less the few pixels at its sides that mipmaps
/// blend with what lies beyond, in fractions of the picture from its lower left corner.
Rect opaqueCoreOf(const Pixels& pixels) {
    constexpr int kMargin = 1 << AtlasPage::kDeepestCleanMipmap;
    std::vector<int> heights(static_cast<std::size_t>(pixels.width), 0);
    PixelBox best;
    for (int row = 0; row < pixels.height; ++row) {
        for (int column = 0; column < pixels.width; ++column) {
            const std::size_t alpha = 4 * (static_cast<std::size_t>(row) * pixels.width + column) + 3;
            int& height = heights[static_cast<std::size_t>(column)];
            // Counts the unbroken run of opaque pixels that ends at this row; any other pixel
            // resets it.
            height = pixels.rgba[alpha] == 0xFF ? height + 1 : 0;
        }
        const PixelBox box = largestUnder(heights, row);
        if (box.area() > best.area()) best = box;
    }
    // A box no more than two margins wide or high has nothing left, and the result is then a
    // default Rect.
    const PixelBox core{best.left + kMargin, best.top + kMargin, best.right - kMargin, best.bottom - kMargin};
    if (core.right <= core.left || core.bottom <= core.top) return {};
    const auto across = [&](int column) {
        return static_cast<float>(column) / static_cast<float>(pixels.width);
    };
    const auto upward = [&](int row) {
        // Rows count downwards but the result counts upwards: row 25 of 100 gives 0.75. That is
        // why the bottom row supplies the minimum below.
        return 1 - static_cast<float>(row) / static_cast<float>(pixels.height);
    };
    return Rect::fromMinMax({across(core.left), upward(core.bottom)}, {across(core.right), upward(core.top)});
}

BakedPicture bake(const Picture& picture, const Cache& cache) {
    const std::string size = std::to_string(picture.pixelWidth) + "x" + std::to_string(picture.pixelHeight);
    // The key must hold whatever changes the drawn pixels, or an old entry would be served for a
    // new picture.
    std::optional<Pixels> pixels = baked::decodePixels(cache.fetch(
        size + picture.styleSheet + picture.svg, [&] { return baked::encodePixels(rasterise(picture)); }));
    // Cached bytes that do not decode are not fatal; the picture is simply drawn again.
    BakedPicture result{picture.entry, pixels ? std::move(*pixels) : rasterise(picture), picture.pageGroup};
    // These values are not part of the cached bytes, so a change to how they are computed takes
    // effect on old entries too.
    result.entry.opaque = isOpaque(result.pixels);
    const Rect core = opaqueCoreOf(result.pixels);
    result.entry.coreLeft = core.xMin();
    result.entry.coreBottom = core.yMin();
    result.entry.coreRight = core.xMax();
    result.entry.coreTop = core.yMax();
    return result;
}

}  // namespace

std::vector<BakedPicture> bakePictures(const std::vector<Source>& sources, const Cache& cache) {
    std::vector<BakedPicture> pictures;
    for (const Source& source : sources) {
        source.blame([&] {
            for (const Picture& picture : picturesOf(source, defaultsBeside(source)))
                pictures.push_back(bake(picture, cache));
        });
    }
    return pictures;
}

void writeAtlas(std::vector<BakedPicture> pictures, const Path& folder) {
    const Atlas atlas = packAtlas(std::move(pictures));
    // Entries refer to a page by its position in atlas.pages, so files must be numbered in that
    // order.
    int number = 0;
    for (const Pixels& page : atlas.pages)
        writeFile(folder / baked::pageFile(number++), baked::encodePixels(page));
    std::string index;
    for (const baked::IndexEntry& entry : atlas.entries) index += baked::encodeEntry(entry) + "\n";
    writeFile(folder / baked::kIndexFile, index);
}

}  // namespace brenvale::baker
