/*
 * Wraps a cairo image that can be filled from Pixels or read back into them, with red and blue
 * swapped on each crossing. The context draws on the image, so the image has to be created first.
 */
#include "tools/baker/art/Surface.h"

#include <algorithm>
#include <span>

namespace brenvale::baker {
namespace {

/// Cairo's pixels are premultiplied like ours and have no gap between rows, but they are BGRA.
void swapRedAndBlue(std::span<std::uint8_t> bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += 4) std::swap(bytes[at], bytes[at + 2]);
}

}  // namespace

Surface::Surface(int width, int height)
    : image_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(image_.get()), cairo_destroy) {}

Surface::Surface(const Pixels& pixels) : Surface(pixels.width, pixels.height) {
    std::uint8_t* bytes = cairo_image_surface_get_data(image());
    // The Pixels must hold exactly 4 * width * height bytes, the room that the image has.
    std::ranges::copy(pixels.rgba, bytes);
    swapRedAndBlue({bytes, pixels.rgba.size()});
    // Cairo has to be told that its memory was written directly.
    cairo_surface_mark_dirty(image());
}

Pixels Surface::pixels() const {
    // Completes any pending drawing before the bytes are read.
    cairo_surface_flush(image());
    const int width = cairo_image_surface_get_width(image());
    const int height = cairo_image_surface_get_height(image());
    const std::uint8_t* bytes = cairo_image_surface_get_data(image());
    Pixels pixels{width, height, {bytes, bytes + std::ptrdiff_t{4} * width * height}};
    swapRedAndBlue(pixels.rgba);
    return pixels;
}

}  // namespace brenvale::baker
