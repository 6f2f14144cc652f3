/*
 * Reads single pixels of a picture and writes the whole as an RGB PNG through libpng.
 */
#include "engine/render/Picture.h"

#include <png.h>

#include <cstdint>

namespace brenvale {

Color32 Picture::at(int x, int y) const {
    // Rows are stored from the top, so in a picture 4 high, y = 0 reads row 3.
    return pixels.at(static_cast<std::size_t>(height - 1 - y) * width + x);
}

bool Picture::savePng(const std::string& path) const {
    // libpng reads width * height pixels from the buffer, so their number must match.
    if (pixels.empty() || pixels.size() != static_cast<std::size_t>(width) * height) return false;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (const Color32 pixel : pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace brenvale
