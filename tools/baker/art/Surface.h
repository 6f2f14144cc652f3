#pragma once

#include <cairo.h>

#include <memory>

#include "engine/content/AtlasPage.h"

namespace brenvale::baker {

/// A cairo image and the context that draws on it. It starts out transparent.
class Surface {
public:
    Surface(int width, int height);
    explicit Surface(const Pixels& pixels);

    cairo_surface_t* image() const { return image_.get(); }
    cairo_t* context() const { return context_.get(); }
    Pixels pixels() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace brenvale::baker
