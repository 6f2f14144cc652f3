/*
 * Lays pictures out in a near-square grid of cells on one cairo surface and saves it as a PNG.
 * Each cell holds a caption near its bottom edge and the picture, scaled to fit, over a grey panel
 * that shows its bounds. Both helpers draw relative to the cell's corner, which writeContactSheet
 * sets first. drawPicture leaves its own shift and scale in the context, so it comes last in a
 * cell.
 */
#include "tools/baker/art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/baker/art/Surface.h"

namespace brenvale::baker {
namespace {

constexpr int kCellSide = 280;
constexpr double kPictureSide = 236;
constexpr double kLargestZoom = 2;
constexpr double kCaptionSize = 17;
constexpr double kPivotSide = 5;

void drawPicture(cairo_t* context, const BakedPicture& picture) {
    const double width = picture.pixels.width, height = picture.pixels.height;
    // A side of 472 pixels gives 236 / 472 = 0.5; one of 50 would give 4.72 and is held at 2.
    const double zoom = std::min(kLargestZoom, kPictureSide / std::max(width, height));
    const Surface surface(picture.pixels);
    cairo_translate(context, (kCellSide - width * zoom) / 2, (kCellSide - kCaptionSize - height * zoom) / 2);
    cairo_scale(context, zoom, zoom);
    cairo_rectangle(context, 0, 0, width, height);
    cairo_set_source_rgb(context, 0.72, 0.74, 0.72);
    cairo_fill(context);
    cairo_set_source_surface(context, surface.image(), 0, 0);
    cairo_paint(context);
    // The context is scaled by now, so dividing by the zoom keeps the dot 5 sheet pixels wide.
    const double dot = kPivotSide / zoom;
    // The pivot counts up from the bottom edge while cairo's y grows downwards, hence 1 - pivotY.
    cairo_rectangle(context, picture.entry.pivotX * width - dot / 2,
                    (1 - picture.entry.pivotY) * height - dot / 2, dot, dot);
    cairo_set_source_rgb(context, 1, 0, 1);
    cairo_fill(context);
}

void drawCaption(cairo_t* context, const baked::IndexEntry& entry) {
    std::ostringstream caption;
    caption << entry.name << "  " << entry.width << " x " << entry.height;
    cairo_select_font_face(context, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, kCaptionSize);
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_move_to(context, (kCellSide - kPictureSide) / 2, kCellSide - kCaptionSize / 2);
    cairo_show_text(context, caption.str().c_str());
}

}  // namespace

void writeContactSheet(const std::vector<BakedPicture>& pictures, const Path& file) {
    const int count = static_cast<int>(pictures.size());
    // Five pictures give 3 columns and (5 + 2) / 3 = 2 rows, a sheet of 840 x 560. At least one
    // picture is needed, as columns is a divisor.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const Surface sheet(columns * kCellSide, (count + columns - 1) / columns * kCellSide);
    cairo_t* context = sheet.context();
    cairo_set_source_rgb(context, 0.82, 0.84, 0.82);
    cairo_paint(context);
    for (int index = 0; index < count; ++index) {
        const int column = index % columns, row = index / columns;
        cairo_identity_matrix(context);
        cairo_translate(context, column * kCellSide, row * kCellSide);
        drawCaption(context, pictures[index].entry);
        drawPicture(context, pictures[index]);
    }
    if (cairo_surface_write_to_png(sheet.image(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace brenvale::baker
