/*
 * Draws a picture's SVG with librsvg into a fresh transparent surface and returns the pixels. Each
 * librsvg step reports through a GError, which throwIfSet turns into a BakeError before the next
 * step runs.
 */
#include "tools/baker/art/Rasteriser.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "tools/baker/art/Surface.h"

namespace brenvale::baker {
namespace {

void throwIfSet(GError* error) {
    if (!error) return;
    // The text is copied out first, because freeing the error frees its message too.
    const std::string message = error->message;
    g_error_free(error);
    throw BakeError(message);
}

const guint8* bytesOf(const std::string& text) {
    return reinterpret_cast<const guint8*>(text.data());
}

void draw(const Picture& picture, cairo_t* context) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(bytesOf(picture.svg), picture.svg.size(), &error), g_object_unref);
    // A failed load leaves no document, so this check must come before the handle is used.
    throwIfSet(error);
    rsvg_handle_set_stylesheet(document.get(), bytesOf(picture.styleSheet), picture.styleSheet.size(),
                               &error);
    throwIfSet(error);
    // Each axis has its own scale, so that the view box ends exactly on the last pixel.
    cairo_scale(context, picture.pixelWidth / picture.viewWidth, picture.pixelHeight / picture.viewHeight);
    // The viewport is in SVG units, as the scale above already turns those into pixels.
    const RsvgRectangle viewport{0, 0, picture.viewWidth, picture.viewHeight};
    rsvg_handle_render_document(document.get(), context, &viewport, &error);
    throwIfSet(error);
}

}  // namespace

Pixels rasterise(const Picture& picture) {
    const Surface surface(picture.pixelWidth, picture.pixelHeight);
    draw(picture, surface.context());
    Pixels pixels = surface.pixels();
    // Colours are premultiplied, so a picture with all bytes at 0 is fully transparent.
    if (std::ranges::max(pixels.rgba) == 0) throw BakeError("nothing is drawn inside the viewBox");
    return pixels;
}

}  // namespace brenvale::baker
