/*
 * Reads a PNG file into a mipmapped texture with premultiplied alpha. loadPng() settles the empty
 * path and the warning, while decode() works through libpng's simplified interface and answers
 * each failure with null.
 */
#include "engine/services/loadPng.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Log.h"
#include "engine/scene/Routine.h"
#include "engine/services/Files.h"

namespace brenvale {
namespace {

constexpr png_uint_32 kMaxSide = 4096;

// Rounds down: 200 at alpha 128 becomes 100. Alpha 255 changes nothing.
void premultiply(Color32& pixel) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = static_cast<std::uint8_t>(*channel * pixel.a / 255);
}

std::shared_ptr<const Texture> decode(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const ScopeExit release([&image] { png_image_free(&image); });
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return nullptr;
    // Only the header has been read so far, so an oversized picture is turned away before its
    // pixels take memory.
    if (image.width > kMaxSide || image.height > kMaxSide) return nullptr;
    // libpng converts whatever the file holds to this, four bytes a pixel, which is what the
    // buffer is sized for.
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(std::size_t{image.width} * image.height);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return nullptr;

    for (Color32& pixel : pixels) premultiply(pixel);
    auto texture = std::make_shared<Texture>(static_cast<int>(image.width), static_cast<int>(image.height),
                                             TextureFilter::Mipmapped);
    texture->setPixels(pixels);
    return texture;
}

}  // namespace

std::shared_ptr<const Texture> loadPng(const std::string& path) {
    if (path.empty()) return nullptr;
    auto texture = Files::exists(path) ? decode(path) : nullptr;
    if (!texture) Log::warning("Cannot read the picture " + path);
    return texture;
}

}  // namespace brenvale
