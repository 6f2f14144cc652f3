/*
 * Feeds small sources held in strings to the header generator, the picture and sound bakers, the
 * cache and the atlas packer, then checks error messages, names, pages and opaque cores. Most
 * picture cases are built by `svg`, whose layout of lines the expected error positions rely on.
 * The packing tests skip drawing and hand over plain blocks of bytes, so that a pixel out of place
 * can be traced to the picture it belongs to.
 */
#include <gmock/gmock.h>

#include <map>

#include "tools/baker/Header.h"
#include "tools/baker/ScratchFolder.h"
#include "tools/baker/art/ArtBaker.h"
#include "tools/baker/art/Picture.h"
#include "tools/baker/sound/SoundBaker.h"

namespace brenvale::baker {
namespace {

std::string svg(const std::string& attributes, const std::string& body = "<circle r='9'/>") {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>";
}

void bake(const Source& source) {
    const ScratchFolder out;
    // The header comes first, as in that step a name such as "8ball" can be refused before
    // anything is drawn. Extensions other than .svg go to the sound baker.
    generateHeader("games/x", "x", {source});
    if (source.path.extension() == ".svg")
        bakePictures({source}, {});
    else
        bakeSounds({source}, {}, out / "sound");
}

TEST(Baker, ABadFileIsBlamedInOneLine) {
    const std::string box = "viewBox='0 0 10 10' ";
    const std::vector<std::pair<Source, std::string>> cases{
        {{"a.svg", svg(box, "<g>")}, "a.svg:2: error: "},
        {{"a.svg", svg("")}, "needs a viewBox"},
        {{"a.svg", svg(box, "")}, "nothing is drawn"},
        {{"a.svg", svg(box + "data-pivto='1 1'")}, "unknown attribute data-pivto"},
        {{"a.svg", svg(box + "data-slice='6'")}, "does not fit"},
        {{"a.svg", svg("viewBox='0 0 9000 10'")}, "lower data-density"},
        {{"8ball.svg", svg(box)}, "starts with a letter"},
        {{"a.sfx", "# hum\ntone sine pitch=440 fro=1"}, "a.sfx:2: error: 'tone' takes no 'fro'"},
        {{"a.sfx", "tone sine pitch=44o"}, "a.sfx:1: error: '44o' is not a number"},
        {{"a.sfx", "peak 0"}, "between -60 and -1"},
        {{"a.sfx", "note kazoo pitch=C4"}, "unknown note 'kazoo'"},
        {{"a.sfx", ""}, "silent"},
        {{"a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|"}, "a.abc:6: error: "},
        {{"a.abc", "CDEF"}, "a.abc"},
    };
    // The bake runs inside a lambda so that the matcher can catch what it throws. Matching a
    // substring lets a case pin down the position, the wording or both.
    for (const auto& each : cases)
        EXPECT_THAT([&] { bake(each.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.second)));
}

TEST(Baker, TheHeaderDependsOnNamesOnly) {
    const Source small{"cue-ball.svg", svg("viewBox='0 0 10 10'")};
    const Source large{"cue_ball.svg", svg("viewBox='0 0 20 20' data-pivot='1 1'")};
    // Both file names become the same identifier. The headers agree although size and pivot
    // differ, so neither may leak into the text.
    EXPECT_EQ(generateHeader("games/x", "x", {small}), generateHeader("games/x", "x", {large}));
    // Together the two would declare one name twice.
    EXPECT_THROW(generateHeader("games/x", "x", {small, large}), std::runtime_error);
}

TEST(Baker, TheCacheAnswersOnlyForTheSameIngredientsAndBaker) {
    const ScratchFolder scratch;
    int bakes = 0;
    // The returned text is the number of bakes so far, so a repeated "1" proves that the second
    // fetch did not call it.
    const auto count = [&] { return std::to_string(++bakes); };
    EXPECT_EQ(Cache(scratch / "cache", "v1").fetch("a", count), "1");
    // A new Cache object on the same folder, so the answer has to come from what the first one
    // stored there.
    EXPECT_EQ(Cache(scratch / "cache", "v1").fetch("a", count), "1");
    EXPECT_EQ(Cache(scratch / "cache", "v1").fetch("b", count), "2");
    EXPECT_EQ(Cache(scratch / "cache", "v2").fetch("a", count), "3");
}

/// Whether every pixel that the deepest clean mipmap can filter into the picture has this value.
bool surroundedBy(int value, const baked::IndexEntry& entry, const Pixels& page) {
    constexpr int kTexel = 1 << AtlasPage::kDeepestCleanMipmap;
    const auto from = [](float edge) {
        // Finds the start of the first of the two texels that a linear filter blends at this edge.
        // With texels of 8 pixels, an edge at 24 gives (24 - 4) / 8 * 8 = 16, and `to` gives 32, a
        // texel on either side. Near the page's own edge the division truncates towards 0, so the
        // result does not go negative: an edge at 3 gives 0.
        return (static_cast<int>(std::lround(edge)) - kTexel / 2) / kTexel * kTexel;
    };
    const auto to = [&](float edge) { return from(edge) + 2 * kTexel; };
    // Comparing one byte per pixel is enough, as the test fills all four channels with the same
    // value.
    for (int y = from(entry.vTop * page.height); y < to(entry.vBottom * page.height); ++y)
        for (int x = from(entry.uLeft * page.width); x < to(entry.uRight * page.width); ++x)
            if (page.rgba.at(4 * (y * page.width + x)) != value) return false;
    return true;
}

TEST(Baker, PicturesOverflowToNewPagesAndNeverBleedIntoEachOther) {
    std::vector<BakedPicture> pictures;
    // Values start at 1 so that blank page, which is 0, counts as bleeding too. The name is the
    // value in digits, which lets the check recover it from the entry.
    for (std::uint8_t value = 1; value <= 40; ++value) {
        // The remainders scatter the sizes between 1 and 700 without a random source: value 5
        // gives 86 by 256.
        const int width = 1 + value * 157 % 700, height = 1 + value * 331 % 700;
        pictures.push_back(
            {{std::to_string(value)}, {width, height, std::vector(4 * width * height, value)}});
    }
    const Atlas atlas = packAtlas(pictures);
    // Without a second page the test would say nothing about overflow.
    EXPECT_GT(atlas.pages.size(), 1u);
    ASSERT_EQ(atlas.entries.size(), pictures.size());
    for (const baked::IndexEntry& entry : atlas.entries)
        EXPECT_TRUE(surroundedBy(std::stoi(entry.name), entry, atlas.pages.at(entry.page))) << entry.name;
}

TEST(Baker, ACopyForAPageGroupIsNamedAfterItAndSharesPagesWithNoOtherPicture) {
    const Source source{"art/face.svg", svg("viewBox='0 0 10 10' data-sides='true' data-copy-on='cover'")};
    const std::vector<Picture> made = picturesOf(source, {});
    std::vector<std::string> names;
    std::vector<std::string> groups;
    names.reserve(made.size());
    groups.reserve(made.size());
    for (const Picture& picture : made) {
        names.push_back(picture.entry.name);
        groups.push_back(picture.pageGroup);
    }
    // The sides come first, then a copy of each side with the group's name, capitalised, at the
    // end.
    EXPECT_THAT(names, testing::ElementsAre("faceRed", "faceBlue", "faceRedCover", "faceBlueCover"));
    EXPECT_THAT(groups, testing::ElementsAre("", "", "cover", "cover"));
    // The names listed from the source must match the pictures made from it, in order as well as
    // in spelling.
    EXPECT_EQ(pictureNames(source), names);
    // Refused are an empty group, a capital at the start and a space.
    for (const char* group : {"", "Cover", "cover page"})
        EXPECT_THROW(
            picturesOf({"art/x.svg", svg(std::string("viewBox='0 0 1 1' data-copy-on='") + group + "'")}, {}),
            BakeError)
            << group;

    std::vector<BakedPicture> pictures;
    pictures.reserve(4);
    // The first pair is typed in full because the element type is deduced from it. The groups
    // alternate, and four pictures this small would share a page if groups were ignored.
    for (const auto& [name, group] : {std::pair{"a", ""}, {"b", "cover"}, {"c", ""}, {"d", "cover"}})
        pictures.push_back({{name}, {16, 16, std::vector<std::uint8_t>(4 * 16 * 16, 1)}, group});
    const Atlas atlas = packAtlas(pictures);
    ASSERT_EQ(atlas.pages.size(), 2u);
    std::map<std::string, int> pageOf;
    for (const baked::IndexEntry& entry : atlas.entries) pageOf[entry.name] = entry.page;
    EXPECT_EQ(pageOf["a"], pageOf["c"]);
    EXPECT_EQ(pageOf["b"], pageOf["d"]);
    EXPECT_NE(pageOf["a"], pageOf["b"]);
}

// Pictures of 40 pixels by 40, unless said otherwise; the core is the largest opaque rectangle less the 8
// pixels at each side that mipmaps blend with what lies beyond, in fractions from the lower left corner.
TEST(Baker, APictureKnowsTheLargestRectangleThatLetsNothingThrough) {
    // One unit and one pixel for each step of the view box, so the shapes below are measured in
    // pixels.
    const std::string box = "viewBox='0 0 40 40' data-units='1' data-density='1'";
    // The column wins with 24 * 30 = 720 pixels against 40 * 16 = 640 for the band. Less 8 at each
    // side it spans 16 to 24 across, so 0.4 to 0.6, and 8 to 22 down from the top, so 0.8 to 0.45
    // from the bottom. A shape 16 wide has nothing left after its two margins, and an absent core
    // is four zeros.
    const struct {
        const char* what;
        std::string svg;
        std::array<float, 4> core;  // Left, bottom, right, top.
    } cases[] = {
        {"opaque all over", svg(box, "<rect width='40' height='40'/>"), {0.2F, 0.2F, 0.8F, 0.8F}},
        // A band over the top, 40 by 16, and a narrower column that hangs from it, 24 by 30, which is larger.
        {"a column under a band",
         svg(box, "<rect width='40' height='16'/><rect x='8' width='24' height='30'/>"),
         {0.4F, 0.45F, 0.6F, 0.8F}},
        {"see-through all over", svg(box, "<rect width='40' height='40' opacity='0.5'/>"), {}},
        {"narrower than its margins", svg(box, "<rect x='12' width='16' height='40'/>"), {}},
        {"of one pixel",
         svg("viewBox='0 0 1 1' data-units='1' data-density='1'", "<rect width='1' height='1'/>"),
         {}},
    };
    for (const auto& c : cases) {
        const std::vector<BakedPicture> baked = bakePictures({{"a.svg", c.svg}}, {});
        ASSERT_EQ(baked.size(), 1u) << c.what;
        const baked::IndexEntry& entry = baked[0].entry;
        EXPECT_THAT((std::array{entry.coreLeft, entry.coreBottom, entry.coreRight, entry.coreTop}),
                    testing::Pointwise(testing::FloatNear(1e-6F), c.core))
            << c.what;
    }
}

}  // namespace
}  // namespace brenvale::baker
