/*
 * Maps content ids to sprites and atlas pages to pixels, reading a folder's index when a picture
 * in it is asked for and not yet known. Sprites refer to pages by number, and a page's source is
 * either a file path or pixels made at run time. Page files are opened in load and stream, anew
 * for each call, and nothing decoded from them is kept here.
 */
#include "engine/content/internal/PictureLibrary.h"

#include <algorithm>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/internal/BakedFormat.h"
#include "engine/content/internal/MappedFile.h"

namespace brenvale {
namespace {

constexpr int kBandRows = 32;
constexpr std::size_t kPixelSize = 4;

SpriteInfo infoOf(const baked::IndexEntry& entry, AtlasPage page) {
    return {
        .size = {entry.width, entry.height},
        .pivot = {entry.pivotX, entry.pivotY},
        .border = {entry.borderLeft, entry.borderBottom, entry.borderRight, entry.borderTop},
        .page = page,
        .uvLowerLeft = {entry.uLeft, entry.vBottom},
        .uvUpperRight = {entry.uRight, entry.vTop},
        .opaque = entry.opaque,
        .tiles = entry.tiles,
        .opaqueCore = Rect::fromMinMax({entry.coreLeft, entry.coreBottom}, {entry.coreRight, entry.coreTop})};
}

}  // namespace

PictureLibrary& PictureLibrary::instance() {
    static PictureLibrary library;
    return library;
}

const SpriteInfo& PictureLibrary::find(ContentId id) {
    if (auto known = sprites_.find(id.key()); known != sprites_.end()) return known->second;
    const std::string folder(id.folder());
    if (foldersRead_.contains(folder))
        throw ContentError("Game content is missing: the picture " + std::string(id.path()));
    readIndex(folder);
    // readIndex has entered the folder in foldersRead_, so this second call either finds the
    // picture or throws; it goes no deeper.
    return find(id);
}

Pixels PictureLibrary::load(AtlasPage page) const {
    const PageSource& source = pages_.at(static_cast<std::size_t>(page.id));
    if (const Pixels* made = std::get_if<Pixels>(&source)) return *made;
    const MappedFile file(std::get<std::string>(source));
    std::optional<Pixels> pixels = baked::decodePixels(file.bytes());
    if (!pixels) file.reportDamaged();
    return std::move(*pixels);
}

void PictureLibrary::stream(AtlasPage page, const std::function<void(const PixelBand&)>& take) const {
    const PageSource& source = pages_.at(static_cast<std::size_t>(page.id));
    if (const Pixels* made = std::get_if<Pixels>(&source))
        return take({made->width, made->height, 0, made->height, made->rgba});
    const MappedFile file(std::get<std::string>(source));
    std::optional<baked::PixelDecoder> decoder = baked::PixelDecoder::open(file.bytes());
    if (!decoder) file.reportDamaged();
    std::vector<std::uint8_t> band;
    // A page of 70 rows goes out as bands of 32, 32 and 6, all through the one buffer.
    for (int row = 0; row < decoder->height(); row += kBandRows) {
        const int rows = std::min(kBandRows, decoder->height() - row);
        band.resize(kPixelSize * decoder->width() * rows);
        if (!decoder->read(band)) file.reportDamaged();
        take({decoder->width(), decoder->height(), row, rows, band});
    }
}

std::vector<AtlasPage> PictureLibrary::pagesBeside(ContentId id) {
    // Comes first, as it may read the index that fills foldersRead_. A run-time picture whose
    // folder was never read gets only its own page.
    const AtlasPage own = find(id).page;
    const auto folder = foldersRead_.find(std::string(id.folder()));
    return folder != foldersRead_.end() ? folder->second : std::vector{own};
}

const char* PictureLibrary::add(std::string_view name, Pixels pixels, SpriteInfo info) {
    info.page = addPage(std::move(pixels));
    // A made picture fills its whole page, with v at 1 on the lower edge and 0 on the upper.
    info.uvLowerLeft = {0, 1};
    info.uvUpperRight = {1, 0};
    sprites_[ContentId::keyOf(name)] = info;
    // A set never moves its elements, so the pointer stays good as more names are added; a name
    // added again yields the same pointer.
    return madeNames_.emplace(name).first->c_str();
}

void PictureLibrary::readIndex(const std::string& folder) {
    const std::string directory = Content::folder() + "/" + folder + "/art/";
    const MappedFile file(directory + baked::kIndexFile);
    std::istringstream lines{std::string(file.bytes())};
    std::map<int, AtlasPage> pages;
    for (std::string line; std::getline(lines, line);) {
        const std::optional<baked::IndexEntry> entry = baked::decodeEntry(line);
        if (!entry) file.reportDamaged();
        AtlasPage& page = pages[entry->page];
        // The index numbers pages within its folder, pages_ across all folders: with 5 pages
        // known, the first page named here gets id 5, and later lines with the same number reuse
        // it.
        if (!page) page = addPage(directory + baked::pageFile(entry->page));
        sprites_[ContentId::keyOf(folder + "/" + entry->name)] = infoOf(*entry, page);
    }
    // Entered only after every line has decoded, so a folder with a damaged index does not count
    // as read. An empty index does.
    std::vector<AtlasPage>& known = foldersRead_[folder];
    for (const auto& numbered : pages) known.push_back(numbered.second);
}

AtlasPage PictureLibrary::addPage(PageSource source) {
    pages_.push_back(std::move(source));
    return {static_cast<int>(pages_.size()) - 1};
}

}  // namespace brenvale
