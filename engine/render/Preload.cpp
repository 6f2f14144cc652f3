#include "engine/render/Preload.h"

#include <array>
#include <string>

#include "engine/render/internal/Device.h"
#include "engine/render/internal/Preloader.h"

namespace brenvale {
namespace {

/// A software driver compiles apart for pictures that repeat, for those whose side is a power of two, and
/// for pictures drawn small, which pick a mipmap, and those drawn at full size, which do not. Glyphs are
/// painted as pages drawn small are.
enum class Paint { Plain, Page, RoundTile, OddTile };
enum class Depth { None, Tested, Written };

struct Rehearsal {
    Paint paint = Paint::Plain;
    Depth depth = Depth::None;
    bool opaque = false;
    bool lit = false;
    bool small = false;
};

constexpr std::array<Rehearsal, 14> kRehearsals{{
    {Paint::Page, Depth::None, true},
    {Paint::RoundTile, Depth::None, true},
    {Paint::OddTile, Depth::None, true},
    {Paint::RoundTile, Depth::None, false},
    {Paint::OddTile, Depth::None, false},
    {Paint::Plain, Depth::Written, true, true},
    {Paint::Plain, Depth::Written, true},
    {Paint::Page, Depth::Written, true, true},
    {Paint::Page, Depth::Written, true},
    {Paint::Plain, Depth::Tested},
    {Paint::Page, Depth::Tested},
    {Paint::Page, Depth::Tested, true},
    {Paint::RoundTile, Depth::Tested, true},
    {Paint::OddTile, Depth::Tested, true},
}};

AtlasPage blankPage(int side) {
    Pixels pixels{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    return Sprite::fromPixels("preload/" + std::to_string(side), std::move(pixels), {}).page();
}

Brush brushFor(const Rehearsal& rehearsal) {
    static const AtlasPage kRound = blankPage(16);
    static const AtlasPage kOdd = blankPage(24);
    Brush brush;
    if (rehearsal.paint != Paint::Plain) brush.page = rehearsal.paint == Paint::RoundTile ? kRound : kOdd;
    brush.repeats = rehearsal.paint == Paint::RoundTile || rehearsal.paint == Paint::OddTile;
    brush.opaque = rehearsal.opaque;
    brush.lit = rehearsal.lit;
    return brush;
}

/// The triangle covers a pixel; drawn small, it spans its whole picture.
void addTriangle(DrawList& list, const Brush& brush, bool writesDepth, bool small = false) {
    list.setWritesDepth(writesDepth);
    list.useExactly(brush);
    const std::uint32_t first = list.nextVertex();
    for (const Vec3 corner : {Vec3{0, 0}, Vec3{1, 0}, Vec3{0, 1}})
        list.addVertex({.position = corner, .uv = small ? Vec2(corner.x, corner.y) : Vec2(0, 0)});
    list.joinTriangle(first, first + 1, first + 2);
}

void rehearse(Device& device, const Rehearsal& rehearsal) {
    DrawList list;
    list.reset(View::ofPixels(1, 1));
    // Depth is tested only in a list that also writes it.
    if (rehearsal.depth == Depth::Tested) addTriangle(list, brushFor({.opaque = true}), true);
    addTriangle(list, brushFor(rehearsal), rehearsal.depth == Depth::Written, rehearsal.small);
    Surface surface;
    device.paint(list, surface.prepare({.hasDepth = true}), Device::Orientation::Screen);
}

}  // namespace

void Preload::picturesBeside(Sprite sprite) {
    for (const AtlasPage page : sprite.pagesOfFolder()) {
        Preloader::current().addPicture([page](Device& device) { device.pages().textureOf(page); });
    }
}

void Preload::shaders() {
    for (Rehearsal rehearsal : kRehearsals) {
        Preloader::current().add([rehearsal](Device& device) { rehearse(device, rehearsal); });
        if (rehearsal.paint == Paint::Plain) continue;
        rehearsal.small = true;
        Preloader::current().add([rehearsal](Device& device) { rehearse(device, rehearsal); });
    }
}

}  // namespace brenvale
