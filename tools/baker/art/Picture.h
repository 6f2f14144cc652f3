#pragma once

#include <map>
#include <vector>

#include "engine/content/internal/BakedFormat.h"
#include "tools/baker/Source.h"

namespace brenvale::baker {

using Attributes = std::map<std::string, std::string>;

/// One sprite to draw: an SVG document and what its root element says about it.
struct Picture {
    std::string svg;
    std::string styleSheet;
    /// The size of the view box, in SVG units.
    double viewWidth = 0, viewHeight = 0;
    int pixelWidth = 0, pixelHeight = 0;
    /// All but the place in the atlas.
    baked::IndexEntry entry;
    /// Copies of pictures made for one group share pages apart from the rest; empty for the rest.
    std::string pageGroup;
};

/// One picture, or a red and a blue one, and then a copy of each for a page group if the root asks for
/// them. `defaults` stand in for attributes that the root leaves out.
std::vector<Picture> picturesOf(const Source& source, const Attributes& defaults);

/// The names that picturesOf gives, in the same order.
std::vector<std::string> pictureNames(const Source& source);

/// Reads a folder's defaults.txt: pairs such as `data-density="200"`.
Attributes parseDefaults(const std::string& text);

}  // namespace brenvale::baker
