#include "tools/baker/art/ArtBaker.h"

#include "tools/baker/art/Rasteriser.h"

namespace brenvale::baker {
namespace {

Attributes defaultsBeside(const Source& source) {
    const Path path = source.path.parent_path() / "defaults.txt";
    const Source defaults{path, tryReadFile(path).value_or("")};
    return defaults.blame([&] { return parseDefaults(defaults.text); });
}

bool isOpaque(const Pixels& pixels) {
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4)
        if (pixels.rgba[alpha] != 0xFF) return false;
    return true;
}

BakedPicture bake(const Picture& picture, const Cache& cache) {
    const std::string size = std::to_string(picture.pixelWidth) + "x" + std::to_string(picture.pixelHeight);
    std::optional<Pixels> pixels = baked::decodePixels(cache.fetch(
        size + picture.styleSheet + picture.svg, [&] { return baked::encodePixels(rasterise(picture)); }));
    BakedPicture result{picture.entry, pixels ? std::move(*pixels) : rasterise(picture), picture.pageGroup};
    result.entry.opaque = isOpaque(result.pixels);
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
    int number = 0;
    for (const Pixels& page : atlas.pages)
        writeFile(folder / baked::pageFile(number++), baked::encodePixels(page));
    std::string index;
    for (const baked::IndexEntry& entry : atlas.entries) index += baked::encodeEntry(entry) + "\n";
    writeFile(folder / baked::kIndexFile, index);
}

}  // namespace brenvale::baker
