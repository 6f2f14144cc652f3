/*
 * Turns one SVG source into the list of pictures to draw from it, guided by the attributes of its
 * root element. The attributes are read with libxml, filled up from the folder's defaults and
 * checked, then measure turns them into sizes, pivot and borders. The result may be doubled into a
 * red and a blue picture, and doubled again by copies for a page group. pictureNames repeats just
 * the naming part of this, so a change to suffixes or order must be made in both places.
 */
#include "tools/baker/art/Picture.h"

#include <libxml/parser.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>

namespace brenvale::baker {
namespace {

constexpr double kDefaultUnitsPerWorldUnit = 100;
/// Pixels per world unit: a view 20 units high is sharp on a screen of 1920 rows.
constexpr double kDefaultDensity = 100;

constexpr std::string_view kBaseStyle = "svg { font-family: Dosis; font-weight: 800; }";

constexpr const char* kRedSuffix = "Red";
constexpr const char* kBlueSuffix = "Blue";

struct SideColour {
    std::string_view red;
    std::string_view blue;
};
/// The side's own colour, its shade and its highlight.
constexpr std::array<SideColour, 3> kSideColours{
    {{"#F0644E", "#2F74C0"}, {"#C94A3B", "#225896"}, {"#FF9C85", "#6FA8E8"}}};

// Parses the whole document but keeps only the root's attributes, as copies, since the document is
// freed on return. Names come without a namespace prefix.
Attributes rootAttributes(const std::string& xml) {
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!document) {
        // A libxml message ends in a line break, so its first line alone is kept, along with the
        // line number it refers to.
        const xmlError* error = xmlGetLastError();
        throw error ? BakeError(split(error->message, "\n").at(0), error->line)
                    : BakeError("this is not XML");
    }
    const auto text = [](const xmlChar* bytes) { return bytes ? reinterpret_cast<const char*>(bytes) : ""; };
    Attributes attributes;
    // An attribute with an empty value has no child node and is stored as an empty string, so it
    // still counts as present.
    for (const xmlAttr* each = xmlDocGetRootElement(document.get())->properties; each; each = each->next)
        attributes[text(each->name)] = each->children ? text(each->children->content) : "";
    return attributes;
}

void rejectUnknownData(const Attributes& attributes) {
    static const std::set<std::string> kKnown{"data-units", "data-density", "data-pivot",  "data-slice",
                                              "data-tile",  "data-sides",   "data-copy-on"};
    for (const auto& [name, value] : attributes)
        if (name.starts_with("data-") && !kKnown.contains(name)) throw BakeError("unknown attribute " + name);
}

/// Empty if the attribute is absent; otherwise it must hold one of the `allowed` counts of numbers.
std::vector<double> numbers(const Attributes& attributes, const std::string& name,
                            const std::set<std::size_t>& allowed) {
    std::vector<double> values;
    if (!attributes.contains(name)) return values;
    for (const std::string& word : split(attributes.at(name), " ,")) values.push_back(parseNumber(word));
    // The message names the largest count allowed: a data-slice of 3 numbers is told that it needs
    // 4.
    if (!allowed.contains(values.size()))
        throw BakeError(name + " needs " + std::to_string(*allowed.rbegin()) + " number(s)");
    return values;
}

// Zero is refused as well as negative numbers, because measure divides by the units. The fallback
// is used only if the attribute is absent.
double positive(const Attributes& attributes, const std::string& name, double fallback) {
    const std::vector<double> values = numbers(attributes, name, {1});
    if (!values.empty() && values[0] <= 0) throw BakeError(name + " must be above 0");
    return values.empty() ? fallback : values[0];
}

// Presence is enough: an empty value or "0" also turns the flag on, and only "false" turns it off.
bool flag(const Attributes& attributes, const std::string& name) {
    return attributes.contains(name) && attributes.at(name) != "false";
}

// A side of 256 SVG units at 100 units per world unit is 2.56 world units, and at density 100 that
// makes 256 pixels. Even the thinnest side gets one pixel. The limit is checked before the cast,
// so a huge size is reported instead of overflowing the int.
int pixelCount(double worldSize, double density) {
    const double pixels = std::max(1.0, std::round(worldSize * density));
    if (pixels > baked::kMaxPageSide)
        throw BakeError("a side is over " + std::to_string(baked::kMaxPageSide) +
                        " pixels: lower data-density");
    return static_cast<int>(pixels);
}

// The view size must already be set in the picture, as the borders are checked against it.
void readSlice(const Attributes& attributes, double units, Picture& picture) {
    std::vector<double> slice = numbers(attributes, "data-slice", {1, 4});
    // One number serves all four sides, so "12" becomes 12, 12, 12, 12; an absent attribute gives
    // four zeros, and four numbers stay as they are.
    slice.resize(4, slice.empty() ? 0 : slice[0]);
    const double top = slice[0], right = slice[1], bottom = slice[2], left = slice[3];
    if (std::ranges::min(slice) < 0 || left + right > picture.viewWidth || top + bottom > picture.viewHeight)
        throw BakeError("data-slice does not fit in the viewBox");
    picture.entry.borderTop = static_cast<float>(top / units);
    picture.entry.borderRight = static_cast<float>(right / units);
    picture.entry.borderBottom = static_cast<float>(bottom / units);
    picture.entry.borderLeft = static_cast<float>(left / units);
}

// Everything in the attributes is in SVG units; the entry gets world units, except for the pivot,
// which becomes a fraction of the view box.
Picture measure(const Attributes& attributes) {
    const std::vector<double> box = numbers(attributes, "viewBox", {4});
    if (box.empty() || box[2] <= 0 || box[3] <= 0) throw BakeError("the root needs a viewBox with some area");
    const double units = positive(attributes, "data-units", kDefaultUnitsPerWorldUnit);
    const double density = positive(attributes, "data-density", kDefaultDensity);
    Picture picture;
    picture.viewWidth = box[2];
    picture.viewHeight = box[3];
    picture.pixelWidth = pixelCount(box[2] / units, density);
    picture.pixelHeight = pixelCount(box[3] / units, density);
    picture.entry.width = static_cast<float>(box[2] / units);
    picture.entry.height = static_cast<float>(box[3] / units);
    picture.entry.tiles = flag(attributes, "data-tile");
    if (const std::vector<double> pivot = numbers(attributes, "data-pivot", {2}); !pivot.empty()) {
        // With a viewBox of "0 0 200 100", a pivot of "100 100" becomes 0.5 and 1 - 1 = 0, the
        // middle of the bottom edge. The box's origin is taken off first because it need not be 0,
        // and y is turned over because SVG counts downwards.
        picture.entry.pivotX = static_cast<float>((pivot[0] - box[0]) / box[2]);
        picture.entry.pivotY = static_cast<float>(1 - (pivot[1] - box[1]) / box[3]);
    }
    readSlice(attributes, units, picture);
    return picture;
}

// Swaps each side colour wherever it is written as six hex digits, in upper or lower case. Digits
// that follow are kept, so "#F0644E80" becomes "#2F74C080". The inner loop goes on after a
// replacement, so no blue in the table may equal the red of a later row.
std::string paintedBlue(std::string svg) {
    for (std::size_t at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1))
        for (const auto& [red, blue] : kSideColours)
            if (strncasecmp(&svg[at], red.data(), red.size()) == 0) svg.replace(at, red.size(), blue);
    return svg;
}

// Elements of class only-red or only-blue are hidden in the other side's picture by a rule added
// to its style sheet. The red picture keeps the SVG text as drawn.
std::vector<Picture> bothSides(const Picture& picture) {
    Picture red = picture;
    red.entry.name += kRedSuffix;
    red.styleSheet += ".only-blue { display: none; }";
    Picture blue = picture;
    blue.entry.name += kBlueSuffix;
    blue.styleSheet += ".only-red { display: none; }";
    blue.svg = paintedBlue(picture.svg);
    return {red, blue};
}

/// Empty when the picture has no copy; otherwise a word of lower-case letters.
std::string copyGroup(const Attributes& attributes) {
    const auto found = attributes.find("data-copy-on");
    if (found == attributes.end()) return {};
    const std::string& group = found->second;
    if (group.empty() || !std::ranges::all_of(group, [](char c) { return c >= 'a' && c <= 'z'; }))
        throw BakeError("data-copy-on needs a word of lower-case letters");
    return group;
}

// Needs a word that starts with a lower-case letter, which copyGroup guarantees.
std::string capitalised(std::string word) {
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

/// The copies follow the pictures, each named with the group after its own name.
void addCopies(std::vector<Picture>& pictures, const std::string& group) {
    pictures.reserve(2 * pictures.size());
    // The count is fixed before the loop, since the vector grows inside it and copies must not be
    // copied again.
    for (std::size_t i = 0, count = pictures.size(); i < count; ++i) {
        Picture copy = pictures[i];
        copy.entry.name += capitalised(group);
        copy.pageGroup = group;
        pictures.push_back(std::move(copy));
    }
}

}  // namespace

std::vector<Picture> picturesOf(const Source& source, const Attributes& defaults) {
    Attributes attributes = rootAttributes(source.text);
    // insert leaves existing keys alone, so what the root says wins over the folder's defaults.
    attributes.insert(defaults.begin(), defaults.end());
    rejectUnknownData(attributes);
    Picture picture = measure(attributes);
    // The name, text and style have to be in place before the picture is doubled, as bothSides and
    // addCopies extend them.
    picture.entry.name = source.name();
    picture.svg = source.text;
    picture.styleSheet = kBaseStyle;
    std::vector<Picture> pictures =
        flag(attributes, "data-sides") ? bothSides(picture) : std::vector{picture};
    if (const std::string group = copyGroup(attributes); !group.empty()) addCopies(pictures, group);
    return pictures;
}

// For a source named "tree" with both sides and the group "snow" the names are treeRed, treeBlue,
// treeRedSnow and treeBlueSnow. Sizes and unknown attributes are not checked here.
std::vector<std::string> pictureNames(const Source& source) {
    const Attributes attributes = rootAttributes(source.text);
    std::vector<std::string> names{source.name()};
    if (flag(attributes, "data-sides")) names = {source.name() + kRedSuffix, source.name() + kBlueSuffix};
    if (const std::string group = copyGroup(attributes); !group.empty()) {
        names.reserve(2 * names.size());
        for (std::size_t i = 0, count = names.size(); i < count; ++i)
            names.push_back(names[i] + capitalised(group));
    }
    return names;
}

Attributes parseDefaults(const std::string& text) {
    // The pairs are wrapped in an element so that the XML parser can read them as attributes.
    // Empty text gives no defaults.
    Attributes defaults = rootAttributes("<defaults " + text + "/>");
    for (const auto& [name, value] : defaults)
        if (name != "data-units" && name != "data-density")
            throw BakeError("only data-units and data-density can have a default");
    return defaults;
}

}  // namespace brenvale::baker
