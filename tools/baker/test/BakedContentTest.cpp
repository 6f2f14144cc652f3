// The whole pipeline: the build bakes sample/, and these tests read it as a game would.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/content/internal/BakedFormat.h"
#include "tools/baker/test/sample/Content.h"

namespace brenvale::sample {
namespace {

using Rgba = std::array<int, 4>;

/// `x` and `y` are fractions of the picture, from its lower left corner.
Rgba colourAt(Sprite sprite, float x, float y) {
    const SpriteInfo& info = sprite.info();
    const Pixels page = info.page.load();
    // A lerp works whichever way the page's rows run, so the caller can think from the lower left.
    // Fractions must stay below 1: at exactly 1 the result is the pixel just past the edge.
    const int column = static_cast<int>(std::lerp(info.uvLowerLeft.x, info.uvUpperRight.x, x) * page.width);
    const int row = static_cast<int>(std::lerp(info.uvLowerLeft.y, info.uvUpperRight.y, y) * page.height);
    const std::uint8_t* pixel = &page.rgba.at(4 * (row * page.width + column));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(BakedContent, RootAttributesArriveInWorldUnits) {
    const SpriteInfo& badge = art::teamBadgeRed.info();
    EXPECT_EQ((std::array{badge.size.x, badge.size.y}), (std::array{2.f, 1.f}));
    EXPECT_EQ((std::array{badge.pivot.x, badge.pivot.y}), (std::array{0.25f, 0.f}));
    EXPECT_EQ((std::array{badge.border.top, badge.border.right, badge.border.bottom, badge.border.left}),
              (std::array{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FALSE(badge.opaque || badge.tiles);
    // 100 pixels across a width of 2 units is a density of 50 pixels a unit.
    EXPECT_NEAR((badge.uvUpperRight.x - badge.uvLowerLeft.x) * badge.page.load().width, 100, 0.01)
        << "the folder's default density";
}

TEST(BakedContent, SidesShareAPageUprightAndPremultiplied) {
    EXPECT_EQ(art::teamBadgeRed.page(), art::teamBadgeBlue.page());
    // The point lies near the upper left corner, so a picture stored upside down or mirrored would
    // show another colour here.
    EXPECT_EQ(colourAt(art::teamBadgeRed, 0.1f, 0.9f), (Rgba{0xF0, 0x64, 0x4E, 0xFF}));
    EXPECT_EQ(colourAt(art::teamBadgeBlue, 0.1f, 0.9f), (Rgba{0x2F, 0x74, 0xC0, 0xFF}));
    EXPECT_EQ(colourAt(art::teamBadgeRed, 0.9f, 0.9f), (Rgba{0, 0, 0, 0}));
    // White at one fifth opacity: 0.2 * 255 = 51 in the alpha and, being premultiplied, in the
    // colours too. Unmultiplied colours would read 255.
    EXPECT_EQ(colourAt(art::teamBadgeBlue, 0.9f, 0.9f), (Rgba{51, 51, 51, 51}));
}

// The red quarter is 50 by 25 pixels, less the 8 at each side that mipmaps blend with what lies beyond.
TEST(BakedContent, APictureKnowsItsLargestOpaqueRectangle) {
    for (const Sprite badge : {art::teamBadgeRed, art::teamBadgeBlue}) {
        const Rect core = badge.info().opaqueCore;
        // The badge is 100 by 50 pixels and the quarter is its upper left one. Across, 8 to 42 of
        // 100 gives 0.08 and 0.42. Upwards, 25 + 8 = 33 and 50 - 8 = 42 of 50 give 0.66 and 0.84.
        EXPECT_NEAR(core.xMin(), 0.08, 1e-6);
        EXPECT_NEAR(core.xMax(), 0.42, 1e-6);
        EXPECT_NEAR(core.yMin(), 0.66, 1e-6);
        EXPECT_NEAR(core.yMax(), 0.84, 1e-6);
    }
}

TEST(BakedContent, ATileFillsItsPageToTheLastPixel) {
    EXPECT_TRUE(art::grass.info().tiles);
    EXPECT_TRUE(art::grass.info().opaque);
    // A margin around the tile would make the page wider than 50 and show as a gap at each repeat.
    EXPECT_EQ(art::grass.page().load().width, 50);
}

TEST(BakedContent, SamplesAreSharedAndReleased) {
    const AudioClip clip = sound::softHum[1];
    EXPECT_NE(clip, sound::softHum[0]);
    EXPECT_FLOAT_EQ(clip.length(), 0.25f);
    auto samples = clip.samples();
    // 0.25 s at 44100 frames a second.
    EXPECT_EQ(samples->frames(), 11025u);
    EXPECT_EQ(samples, clip.samples());
    // While `samples` is held, a second request returns the same object. The watcher adds no
    // ownership, so it expires on the reset only if the clip keeps no owning pointer of its own.
    const std::weak_ptr watcher = samples;
    samples.reset();
    EXPECT_TRUE(watcher.expired());
}

TEST(BakedContent, EmptyHandlesAreHarmlessAndMissingContentThrows) {
    // A handle that names nothing answers with an empty value, whereas one that names absent
    // content throws.
    EXPECT_FALSE(Sprite().page());
    EXPECT_EQ(AudioClip().samples(), nullptr);
    EXPECT_THROW(Sprite("tools/baker/test/sample/absent").info(), ContentError);
    EXPECT_THROW(Sprite("no/folder").info(), ContentError);
    EXPECT_THROW(AudioClip("no/folder").length(), ContentError);
}

TEST(BakedContent, TruncatedFilesAreRefused) {
    const std::string page = baked::encodePixels(art::teamBadgeRed.page().load());
    const std::string wave = baked::encodeWave({std::array<std::int16_t, 400>{}, 1, 8000});
    // The 400 samples alone take 800 bytes, so with its header the wave is still cut at 801. Both
    // encodings must be longer than the largest size here: `substr` would otherwise return the
    // whole file, which decodes.
    for (std::size_t size : {0, 7, 13, 50, 801}) {
        EXPECT_FALSE(baked::decodePixels(page.substr(0, size))) << size;
        EXPECT_FALSE(baked::decodeWave(wave.substr(0, size))) << size;
    }
}

}  // namespace
}  // namespace brenvale::sample
