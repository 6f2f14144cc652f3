/*
 * Checks what FrameDrawer shows, how many draw calls it needs and how much memory stays in use. A
 * test sets up nodes, often with a TestOverlay that fills a DrawList in pixels; draw() then
 * renders and reads the frame into picture, whose rows count from the bottom. Memory tests draw
 * once to warm up, take bytesInUse() as a baseline and compare after the work. Overlay functions
 * capture locals by reference, so these must live as long as the overlay is drawn; loops that
 * build an overlay per case therefore destroy it and run frames before the next.
 */
#include <malloc.h>
#include <png.h>

#include <cstdio>
#include <functional>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Preload.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/test/DrawingTest.h"
#include "engine/services/Application.h"

namespace brenvale {
namespace {

using FrameDrawerTest = DrawingTest;

// Calls the given function anew whenever the overlay is drawn, so a test can change a captured
// texture, rectangle or flag and see the change in the next draw without making another node.
struct TestOverlay : ScreenOverlay {
    explicit TestOverlay(std::function<void(DrawList&)> function) : paint(std::move(function)) {}
    void drawOverlay(DrawList& list) override { paint(list); }

    std::function<void(DrawList&)> paint;
};

/// What the process has taken from its allocator and not given back, a software driver's textures included.
std::size_t bytesInUse() {
    // The C library counts blocks from its heap and large blocks mapped on their own in separate
    // fields. A page of pixels may land in either, so both are added.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The texture's v runs from 1 at the bottom of the screen to 0 at the top, which puts its first
// row on top. The corners are the 100 by 200 pixels of the fixture's screen.
void addFullScreen(DrawList& list, const Texture& texture) {
    list.addQuad(Brush(texture),
                 {{{{0, 0}, {0, 1}}, {{100, 0}, {1, 1}}, {{100, 200}, {1, 0}}, {{0, 200}, {0, 0}}}});
}

TEST_F(FrameDrawerTest, MeshesShareOneDrawCallAndSpritesAndLinesAnother) {
    const auto ball = MeshBuilder().sphere(0.3f).build();
    for (int i = 0; i < 20; ++i) {
        const float y = static_cast<float>(i) - 9.5f;
        addSquare(makeNode("Square").at({0, y}), Color::red()).setOrder(i);
        makeNode("Line")
            .add<LineRenderer>()
            ->setPoints({{-4, y}, {4, y}})
            .setWidth(0.4f)
            .setColor(Color::blue())
            .setOrder(i);
        makeNode("Ball").at({-4.5f, y}).add<MeshRenderer>(ball);
    }
    draw();
    EXPECT_EQ(drawer.drawCalls(), 2);
    EXPECT_TRUE(looksLike(seenAt({3, 0.5f}), Color::blue()));
}

TEST_F(FrameDrawerTest, BarsAndRenderScaleMoveNothingAndOverlaysStaySharpAndClipped) {
    addSquare(makeNode("Square").at({3, 5}), Color::red());
    makeNode("Ball").at({-3, 5}).add<MeshRenderer>(MeshBuilder().sphere(1).build(),
                                                   Material::unlit(Color::green()));
    makeNode("Overlay").add<TestOverlay>([](DrawList& list) {
        // The clip starts at an odd pixel on purpose. At a render scale of 0.5 one rendered pixel
        // spans screen pixels 10 and 11, so an overlay drawn at that scale could not have an edge
        // between them.
        list.setClip(Rect{11, 10, 20, 20});
        list.addSprite({{}, {0, 0}, {100, 200}, Color::blue()}, {});
    });
    for (const auto& [scale, samples] : {std::pair{1.0f, 1}, {0.5f, 1}, {1.0f, 4}, {0.5f, 8}}) {
        RenderSettings::setMultisampling(samples);
        RenderSettings::setRenderScale(scale);
        // The view takes x 30 to 130 of a frame 160 wide, which leaves a bar of 30 pixels at each
        // side. World points and overlay pixels both shift by 30: the square at (3, 5) is at pixel
        // 80 + 30 = 110, and the clip's left edge at 11 + 30 = 41.
        drawer.draw(160, 200, {30, 0, 100, 200});
        picture = drawer.read();
        EXPECT_TRUE(looksLike(picture.at(29, 100), Material::kInk));
        EXPECT_TRUE(looksLike(picture.at(130, 100), Material::kInk));
        EXPECT_TRUE(looksLike(picture.at(110, 150), Color::red()));
        EXPECT_TRUE(looksLike(picture.at(50, 150), Color::green()));
        EXPECT_TRUE(looksLike(picture.at(40, 20), Color::white()));
        EXPECT_TRUE(looksLike(picture.at(41, 20), Color::blue()));
    }
}

TEST_F(FrameDrawerTest, OverlaysGatherRunsOfAPageUnlessWhatLiesBetweenOverlapsThem) {
    Texture frameTexture(1, 1, TextureFilter::Nearest);
    Texture pictureTexture(1, 1, TextureFilter::Nearest);
    frameTexture.setPixels(0, 0, 1, 1, std::array{Color32::from(Color::red())});
    pictureTexture.setPixels(0, 0, 1, 1, std::array{Color32::from(Color::blue())});
    const auto quad = [](DrawList& list, const Texture& texture, Rect area) {
        list.addQuad(Brush(texture), {{{{area.x, area.y}, {0, 1}},
                                       {{area.xMax(), area.y}, {1, 1}},
                                       {{area.xMax(), area.yMax()}, {1, 0}},
                                       {{area.x, area.yMax()}, {0, 0}}}});
    };
    // One list of quads in painting order, with the draw calls it may take and one pixel that
    // shows whether the order was kept.
    struct Case {
        std::vector<std::pair<const Texture*, Rect>> quads;
        int drawCalls;
        Vec2 probe;
        Color seen;
    };
    // In the first case the textures alternate eight times, but no picture touches a later frame,
    // so all frames can go in one call and all pictures in the next. In the second, moving the
    // last frame up to the first would put it under the picture, and the probe at (50, 75) would
    // turn blue.
    const Case cases[] = {
        // Four cards, each a frame with a picture on it.
        {{{&frameTexture, {0, 0, 50, 100}},
          {&pictureTexture, {10, 10, 30, 30}},
          {&frameTexture, {50, 0, 50, 100}},
          {&pictureTexture, {60, 10, 30, 30}},
          {&frameTexture, {0, 100, 50, 100}},
          {&pictureTexture, {10, 110, 30, 30}},
          {&frameTexture, {50, 100, 50, 100}},
          {&pictureTexture, {60, 110, 30, 30}}},
         2,
         {75, 125},
         Color::blue()},
        // The last frame covers the picture, which covers the first.
        {{{&frameTexture, {0, 0, 100, 100}},
          {&pictureTexture, {0, 0, 100, 200}},
          {&frameTexture, {0, 50, 100, 100}}},
         3,
         {50, 75},
         Color::red()},
    };
    for (const Case& c : cases) {
        const Ref<Node> overlay = makeNode("Overlay")
                                      .add<TestOverlay>([&](DrawList& list) {
                                          for (const auto& [texture, area] : c.quads)
                                              quad(list, *texture, area);
                                      })
                                      ->node();
        draw();
        EXPECT_EQ(drawer.drawCalls(), c.drawCalls);
        EXPECT_TRUE(looksLike(picture.at(roundToInt(c.probe.x), roundToInt(c.probe.y)), c.seen));
        // The function refers to this round's case, and a leftover overlay would add its quads to
        // the next count.
        overlay->destroy();
        runFrames();
    }
}

TEST_F(FrameDrawerTest, ATextureShowsItsFirstRowOnTopAndFollowsUpdates) {
    Texture texture(1, 2, TextureFilter::Nearest);
    texture.setPixels(0, 0, 1, 1, std::array{Color32::from(Color::red())});
    makeNode("Overlay").add<TestOverlay>([&](DrawList& list) { addFullScreen(list, texture); });
    draw();
    EXPECT_TRUE(looksLike(picture.at(50, 150), Color::red()));
    // Row 1 has not been set yet. It is clear rather than black, so the white background shows
    // through.
    EXPECT_TRUE(looksLike(picture.at(50, 50), Color::white()));
    texture.setPixels(0, 1, 1, 1, std::array{Color32::from(Color::blue())});
    draw();
    EXPECT_TRUE(looksLike(picture.at(50, 50), Color::blue()));
    // Rows 0 and 1 are all there are; an area that starts at row 2 is refused with an exception.
    EXPECT_THROW(texture.setPixels(0, 2, 1, 1, std::array{Color32{}}), std::invalid_argument);
}

// Rows of three: each row of coverage starts where the last ended.
TEST_F(FrameDrawerTest, ACoverageTextureShowsWhiteOfItsCoverageAndTakesNoColours) {
    camera->setBackground(Color::black());
    Texture texture(3, 2, TextureFilter::Nearest, TextureFormat::Coverage);
    texture.setCoverage(0, 0, 3, 2, std::array<std::uint8_t, 6>{255, 0, 128, 0, 255, 0});
    makeNode("Overlay").add<TestOverlay>([&](DrawList& list) { addFullScreen(list, texture); });
    draw();
    // Each texel is 33.3 pixels wide and 100 high, so x 16, 50 and 83 are near the middles of the
    // columns. Over black, a coverage of 128 gives a grey of 128 in each channel.
    EXPECT_TRUE(looksLike(picture.at(16, 150), Color::white()));
    EXPECT_TRUE(looksLike(picture.at(50, 150), Color::black()));
    EXPECT_TRUE(looksLike(picture.at(83, 150), Color{128.0f / 255, 128.0f / 255, 128.0f / 255}));
    EXPECT_TRUE(looksLike(picture.at(16, 50), Color::black()));
    EXPECT_TRUE(looksLike(picture.at(50, 50), Color::white()));

    // A coverage texture refuses colours, and a colour texture refuses coverage. The area in the
    // second check is two wide from column 2 and so passes the last of three columns.
    EXPECT_THROW(texture.setPixels(0, 0, 1, 1, std::array{Color32{}}), std::invalid_argument);
    EXPECT_THROW(texture.setCoverage(2, 1, 2, 1, std::array<std::uint8_t, 2>{}), std::invalid_argument);
    Texture colours(1, 1);
    EXPECT_THROW(colours.setCoverage(0, 0, 1, 1, std::array<std::uint8_t, 1>{}), std::invalid_argument);
}

// A page of glyphs is as large as a device takes, and costs a byte a pixel here besides its colours on the
// device. A small one is drawn first, since the driver's first drawing of a kind of texture costs memory.
TEST_F(FrameDrawerTest, ACoverageTextureKeepsAByteAPixel) {
    constexpr int kSide = 1024;
    constexpr std::size_t kPixels = std::size_t{kSide} * kSide;
    Texture small(1, 1, TextureFilter::Bilinear, TextureFormat::Coverage);
    small.setCoverage(0, 0, 1, 1, std::array<std::uint8_t, 1>{200});
    // The overlay draws whatever this points to, so the same node shows the small texture first
    // and the page later, and the baseline already includes the node and its function.
    const Texture* shown = &small;
    makeNode("Overlay").add<TestOverlay>([&](DrawList& list) { addFullScreen(list, *shown); });
    draw();
    const std::size_t before = bytesInUse();
    Texture page(kSide, kSide, TextureFilter::Bilinear, TextureFormat::Coverage);
    page.setCoverage(0, 0, kSide, kSide, std::vector<std::uint8_t>(kPixels, 200));
    shown = &page;
    draw();
    // A byte a pixel here and four on the device make 5, which is under the limit of 6. Keeping
    // four bytes a pixel here as well would make 8. The vector passed to setCoverage is a
    // temporary and is gone by now.
    EXPECT_LT(bytesInUse(), before + 6 * kPixels);
}

TEST_F(FrameDrawerTest, AMipmappedTextureFollowsAnUpdateOfSomeRowsWhenDrawnSmall) {
    // Rows 8 to 15 of 32 are set; the rest stay clear, also in the mipmaps that a shrunk picture is drawn
    // from.
    Texture texture(32, 32, TextureFilter::Mipmapped);
    const std::vector<Color32> red(32 * 8, Color32::from(Color::red()));
    texture.setPixels(0, 8, 32, 8, red);
    Rect shown{0, 0, 8, 8};
    makeNode("Overlay").add<TestOverlay>([&](DrawList& list) {
        list.addQuad(Brush(texture), {{{{shown.x, shown.y}, {0, 1}},
                                       {{shown.xMax(), shown.y}, {1, 1}},
                                       {{shown.xMax(), shown.yMax()}, {1, 0}},
                                       {{shown.x, shown.yMax()}, {0, 0}}}});
    });
    draw();
    // At a quarter of the size, rows 8 to 15 land on the picture's rows 5 and 4, counted from the
    // bottom. Row 1 shows texture rows 24 to 27 and row 7 shows rows 0 to 3, which are still
    // clear.
    EXPECT_TRUE(looksLike(picture.at(4, 5), Color::red()));
    EXPECT_TRUE(looksLike(picture.at(4, 1), Color::white()));
    EXPECT_TRUE(looksLike(picture.at(4, 7), Color::white()));

    // A second partial update must reach the mipmaps as well and leave the earlier rows as they
    // were: the blue lands on the picture's rows 1 and 0, and row 5 stays red.
    texture.setPixels(0, 24, 32, 8, std::vector<Color32>(32 * 8, Color32::from(Color::blue())));
    draw();
    EXPECT_TRUE(looksLike(picture.at(4, 1), Color::blue()));
    EXPECT_TRUE(looksLike(picture.at(4, 5), Color::red()));
    // At full size the same texture shows its own rows: y 20 is row 11, y 4 is row 27, and y 12 is
    // row 19, which was never set.
    shown = {0, 0, 32, 32};
    draw();
    EXPECT_TRUE(looksLike(picture.at(16, 20), Color::red()));
    EXPECT_TRUE(looksLike(picture.at(16, 4), Color::blue()));
    EXPECT_TRUE(looksLike(picture.at(16, 12), Color::white()));
}

TEST_F(FrameDrawerTest, APageOfGlyphsDrawnSmallIsSampledAtFullSizeAsABilinearTextureIs) {
    // Columns 4k+1 and 4k+2 are red, the others blue. Drawn at a quarter of its size, each pixel of the
    // picture falls between two red columns, and every mipmap is half red and half blue.
    constexpr int kPixels = 32 * 32;
    std::vector<Color32> stripes;
    stripes.reserve(kPixels);
    // The width of 32 is a multiple of 4, so i % 4 gives the same stripe in each row and the
    // columns line up.
    for (int i = 0; i < kPixels; ++i)
        stripes.push_back(Color32::from((i % 4 == 1 || i % 4 == 2) ? Color::red() : Color::blue()));
    constexpr Color kPurple{0.5F, 0, 0.5F, 1};
    for (const auto& [filter, seen] : {std::pair{TextureFilter::Bilinear, Color::red()},
                                       {TextureFilter::Glyphs, Color::red()},
                                       {TextureFilter::Mipmapped, kPurple}}) {
        Texture texture(32, 32, filter);
        texture.setPixels(stripes);
        const Ref<TestOverlay> overlay = makeNode("Overlay").add<TestOverlay>([&](DrawList& list) {
            list.addQuad(Brush(texture),
                         {{{{0, 0}, {0, 1}}, {{8, 0}, {1, 1}}, {{8, 8}, {1, 0}}, {{0, 8}, {0, 0}}}});
        });
        draw();
        // The middle of pixel x is at texture column 4x + 2, the border between columns 4x + 1 and
        // 4x + 2. Blending those two gives pure red, while a mipmap gives purple. Half of 255 is
        // no whole number, hence the wider tolerance.
        for (const int x : {1, 2, 6}) EXPECT_TRUE(looksLike(picture.at(x, 4), seen, 2)) << x;
        overlay->node().destroy();
        runFrames();
    }
}

TEST_F(FrameDrawerTest, APageOfGlyphsShowsItsRowsInPlaceAsItFillsAndTheRestClear) {
    // Drawn over the whole screen, row r of the page is near the screen's row 200 - r / 10.
    Texture page(4, 2000, TextureFilter::Glyphs);
    const auto setRows = [&page](int first, int count, Color color) {
        page.setPixels(0, first, 4, count, std::vector<Color32>(4 * count, Color32::from(color)));
    };
    makeNode("Overlay").add<TestOverlay>([&](DrawList& list) { addFullScreen(list, page); });
    struct Step {
        int firstRow;
        int rows;
        Color color;
        std::vector<std::pair<int, Color>> seen;  // Screen rows.
    };
    // The steps skip rows, as from 100 to 1000, and the gap must show clear: y 150 is near row 500
    // and stays white. Each step also looks again at what earlier steps set, so an update that
    // lost or moved older rows would fail.
    const Step steps[] = {
        {0, 100, Color::red(), {{195, Color::red()}, {170, Color::white()}, {100, Color::white()}}},
        {1000, 200, Color::blue(), {{195, Color::red()}, {150, Color::white()}, {90, Color::blue()}}},
        {1900, 100, Color::green(), {{195, Color::red()}, {90, Color::blue()}, {5, Color::green()}}},
    };
    for (const Step& step : steps) {
        setRows(step.firstRow, step.rows, step.color);
        draw();
        for (const auto& [y, color] : step.seen) EXPECT_TRUE(looksLike(picture.at(2, y), color)) << y;
    }
}

/// A colour blended over an opaque one.
Color laid(Color under, Color over) {
    const auto mixed = [&](float a, float b) { return a * (1 - over.a) + b * over.a; };
    return {mixed(under.r, over.r), mixed(under.g, over.g), mixed(under.b, over.b), 1};
}

/// With `halvesOverlap` the two triangles share a side rather than a diagonal, and leave a quarter bare.
void addPlainQuad(DrawList& list, Vec2 low, Vec2 high, Color color, Vec2 turned = {0, 0},
                  bool halvesOverlap = false) {
    const Color32 paint = Color32::from(color);
    Brush plain;
    // The brush may claim to be opaque only at full alpha. The drawer is told here, so a
    // see-through colour must not set it.
    plain.opaque = paint.a == UINT8_MAX;
    list.useExactly(plain);
    const std::uint32_t first = list.nextVertex();
    list.addVertex({{low.x - turned.x, low.y}, {}, paint});
    list.addVertex({{high.x - turned.x, low.y}, {}, paint});
    list.addVertex({{high.x + turned.x, high.y}, {}, paint});
    list.addVertex({{low.x + turned.x, high.y}, {}, paint});
    if (!halvesOverlap) return list.joinQuad(first, first + 1, first + 2, first + 3);
    // Both triangles hold the left side, so they overlap there and leave the quarter at the right
    // bare. Their areas still add up to that of the whole quad, so a test of area alone would take
    // them for a cover.
    list.joinTriangle(first, first + 1, first + 3);
    list.joinTriangle(first, first + 3, first + 2);
}

void addDot(DrawList& list, const Texture& dot, Vec2 low) {
    const Vec2 high = low + Vec2{20, 20};
    list.addQuad(Brush(dot), {{{{low.x, low.y}, {0, 1}},
                               {{high.x, low.y}, {1, 1}},
                               {{high.x, high.y}, {1, 0}},
                               {{low.x, high.y}, {0, 0}}}});
}

TEST_F(FrameDrawerTest, WithNoCameraAnOverlayOfOneOpaqueColourOverTheScreenIsTheBackground) {
    // With the camera off, nothing but the overlay fills the screen, so its backdrop can stand in
    // for the background.
    camera->node().setActive(false);
    constexpr Color kSun = Color::hex(0xFFC53D);
    Texture dot(1, 1, TextureFilter::Nearest);
    dot.setPixels(0, 0, 1, 1, std::array{Color32::from(Color::blue())});
    struct Case {
        const char* what;
        Rect backdrop;
        Color color;
        Vec2 turned;
        int drawCalls;
        bool halvesOverlap = false;
    };
    // One call means that only the dot was drawn and the backdrop became the background. Two means
    // that the backdrop was painted. The slanted quad leaves two corners bare, and the part leaves
    // the top 50 rows.
    for (const Case& c : {Case{"the whole screen", {0, 0, 100, 200}, kSun, {0, 0}, 1},
                          {"more than the screen", {-5, -5, 110, 210}, kSun, {0, 0}, 1},
                          {"a part of it", {0, 0, 100, 150}, kSun, {0, 0}, 2},
                          {"a see-through colour", {0, 0, 100, 200}, kSun.withAlpha(0.5F), {0, 0}, 2},
                          {"a slanted quad", {0, 0, 100, 200}, kSun, {30, 0}, 2},
                          {"two halves that overlap", {0, 0, 100, 200}, kSun, {0, 0}, 2, true}}) {
        SCOPED_TRACE(c.what);
        const Ref<TestOverlay> overlay = makeNode("Overlay").add<TestOverlay>([&](DrawList& list) {
            addPlainQuad(list, c.backdrop.min(), c.backdrop.max(), c.color, c.turned, c.halvesOverlap);
            addDot(list, dot, {40, 90});
        });
        draw();
        EXPECT_EQ(drawer.drawCalls(), c.drawCalls);
        EXPECT_TRUE(looksLike(picture.at(50, 100), Color::blue()));
        if (c.drawCalls == 1) {
            // The corners must match exactly, with no tolerance, so that turning a quad into the
            // background cannot shift its colour.
            EXPECT_EQ(picture.at(5, 5), Color32::from(kSun));
            EXPECT_EQ(picture.at(95, 195), Color32::from(kSun));
        }
        overlay->destroy();
        runFrames();
    }
}

// A clip over the whole screen keeps a cover painted, so that the two ways can be compared.
TEST_F(FrameDrawerTest, AnOverlayOfOneOpaqueColourOverTheScreenHidesAllUnderItAsPaintingItWould) {
    constexpr Color kInk = Material::kInk;
    constexpr Color kSun = Color::hex(0xFFC53D).withAlpha(0.25F);
    constexpr Color kPanel = Color::hex(0x4EA8F0);
    Texture dot(1, 1, TextureFilter::Nearest);
    dot.setPixels(0, 0, 1, 1, std::array{Color32::from(Color::green())});
    makeNode("Ball").at({0, 4}).add<MeshRenderer>(MeshBuilder().sphere(1).build(),
                                                  Material::unlit(Color::red()));
    addSquare(makeNode("Glass").at({0, -6}), Color::blue().withAlpha(0.5F));
    // Read by the overlay at each draw. When true, covers are painted under a clip; when false,
    // the drawer is free to skip what they hide.
    bool painted = true;
    makeNode("Overlay").add<TestOverlay>([&](DrawList& list) {
        const auto addCover = [&](Color color) {
            if (painted) list.setClip(Rect{0, 0, 100, 200});
            addPlainQuad(list, {0, 0}, {100, 200}, color);
            list.setClip({});
        };
        addDot(list, dot, {10, 10});
        addCover(kInk);
        addDot(list, dot, {70, 10});
        // A see-through cover is painted as it is.
        addCover(kSun);
        const Color32 panel = Color32::from(kPanel);
        list.addQuad({}, {{{{40, 100}, {}, panel},
                           {{60, 100}, {}, panel},
                           {{60, 120}, {}, panel},
                           {{40, 120}, {}, panel}}});
        addDot(list, dot, {40, 170});
    });

    // Pixels are counted within the view. Whatever lies under the ink cover shows ink with the
    // see-through colour over it; the dot between keeps its green under that colour, and what
    // comes after both keeps its own. The negative x of the last place lies in the left bar.
    const struct {
        const char* what;
        Vec2 pixel;
        Color seen;
    } places[] = {{"background", {5, 195}, laid(kInk, kSun)},
                  {"opaque mesh", {50, 140}, laid(kInk, kSun)},
                  {"see-through sprite", {50, 40}, laid(kInk, kSun)},
                  {"overlay under the cover", {20, 20}, laid(kInk, kSun)},
                  {"overlay between", {80, 20}, laid(Color::green(), kSun)},
                  {"plain colour after the covers", {50, 110}, kPanel},
                  {"overlay over both", {50, 180}, Color::green()},
                  {"bar", {-20, 100}, Material::kInk}};
    for (const bool withBars : {false, true}) {
        SCOPED_TRACE(withBars ? "with bars" : "without");
        const int left = withBars ? 30 : 0;
        const auto drawFrame = [&](bool paintCovers) {
            painted = paintCovers;
            drawer.draw(100 + 2 * left, 200, {left, 0, 100, 200});
            picture = drawer.read();
            return drawer.drawCalls();
        };
        drawFrame(true);
        // Kept as a copy because the next frame overwrites picture.
        const Picture whenPainted = picture;
        // The dot between, the see-through cover with the panel after it, and the dot over both.
        EXPECT_EQ(drawFrame(false), 3);
        // Skipping is only an economy, so each pixel must be equal, the bars included.
        EXPECT_EQ(picture.pixels, whenPainted.pixels);
        for (const auto& place : places) {
            // Without bars a negative x would lie outside the picture.
            if (place.pixel.x < 0 && !withBars) continue;
            const Color32 pixel =
                picture.at(left + static_cast<int>(place.pixel.x), static_cast<int>(place.pixel.y));
            EXPECT_TRUE(looksLike(pixel, place.seen, 2)) << place.what;
        }
    }
}

// The cover's picture is opaque to its edges. The view is ten units by twenty, and the picture two by two.
// The camera stands ten units before the pictures; turned far enough about the upright, a side of the cover
// comes nearer than the near side of the view, which cuts it off there.
TEST_F(FrameDrawerTest, APictureWhoseOpaquePartFillsTheViewHidesWhatWasDrawnBeforeIt) {
    SpriteInfo opaqueToItsEdges;
    // States that the whole picture is opaque, from corner to corner, which is what lets it count
    // as a cover.
    opaqueToItsEdges.opaqueCore = {0, 0, 1, 1};
    const Sprite cover = cells("cover", 1, {Color::blue()}, opaqueToItsEdges);
    addSquare(makeNode("Under"), Color::red());
    addSquare(makeNode("Beside").at({4.5F, 0}), Color::red());
    SpriteRenderer& over = makeNode("Cover").add<SpriteRenderer>(cover)->setOrder(1);
    addSquare(makeNode("Over").at({0, 6}), Color::green()).setOrder(2);
    const struct {
        const char* what;
        float scale;
        Vec3 turn;
        Color tint;
        int drawCalls;
    } cases[] = {{"over the whole view", 11, {}, Color::white(), 2},
                 {"turned, over the whole view", 12, {0, 0, 20}, Color::white(), 2},
                 {"leaving a strip at the top and the bottom", 9, {}, Color::white(), 3},
                 {"see-through", 11, {}, Color::white().withAlpha(0.5F), 3},
                 {"turned until a side is cut off", 16, {0, 70, 0}, Color::white(), 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        over.node().setLocalScale(Vec3::one() * c.scale);
        over.node().setLocalRotation(Quat::fromEuler(c.turn));
        over.setColor(c.tint);
        draw();
        // The two red squares share a call, then come the cover and the green square. A cover that
        // hides the red ones saves the first of the three.
        EXPECT_EQ(drawer.drawCalls(), c.drawCalls);
        EXPECT_TRUE(looksLike(seenAt({0, 6}), Color::green()));
        if (c.drawCalls == 2) {
            EXPECT_EQ(seenAt({0, 0}), Color32::from(Color::blue()));
            EXPECT_EQ(picture.at(0, 0), Color32::from(Color::blue()));
            EXPECT_EQ(picture.at(99, 199), Color32::from(Color::blue()));
        } else if (c.turn.y != 0) {
            // Here the near side of the view has cut the cover away, so the red square beside it
            // must still be drawn.
            EXPECT_TRUE(looksLike(seenAt({4.5F, 0}), Color::red()));
        }
    }
}

// Under a loading cover the scene that comes next is hidden, and an unload there must not take its pictures.
TEST_F(FrameDrawerTest, WhatACoverHidesKeepsItsPicturesOnTheDeviceThroughAnUnload) {
    constexpr int kSide = 512;
    constexpr std::size_t kPageBytes = std::size_t{kSide} * kSide * 4;
    const Sprite page = Sprite::fromPixels(
        "covered/page", {kSide, kSide, std::vector<std::uint8_t>(kPageBytes, 255)}, {.size = {2, 2}});
    // Drawn once before the baseline, so that what the drawer sets up for its first frame is not
    // counted as the page's.
    drawer.draw();
    const std::size_t before = bytesInUse();
    if (before == 0) GTEST_SKIP() << "this allocator does not count what is in use";
    makeNode("Page").add<SpriteRenderer>(page);
    makeNode("Cover").add<TestOverlay>(
        [](DrawList& list) { addPlainQuad(list, {0, 0}, {100, 200}, Material::kInk); });
    for (int frame = 0; frame < 3; ++frame) drawer.draw();
    Application::unloadUnusedResources();
    for (int frame = 0; frame < 2; ++frame) draw();
    // The cover is the only thing seen and becomes the background, so nothing at all is drawn. The
    // page is hidden in each of these frames, yet its 1 MiB must still be in use after the unload.
    EXPECT_EQ(drawer.drawCalls(), 0);
    EXPECT_EQ(picture.at(50, 100), Color32::from(Material::kInk));
    EXPECT_GT(bytesInUse(), before + kPageBytes);
}

TEST_F(FrameDrawerTest, ACameraPaintsItsTextureUndrawnAndOverlaidPaintStaysInItsExactColour) {
    constexpr Color kPaint = Color::hex(0xF0644E);
    const auto seen = std::make_shared<RenderTexture>(100, 200);
    RenderTexture canvas(100, 200);
    camera->setTarget(seen).setBackground(Color::clear());
    Node& brush = addSquare(makeNode("Brush"), kPaint).node();
    const double secondsBefore = FrameDrawer::renderTextureSeconds();
    // The camera paints into its target while the frames run, without a call to draw(). The target
    // is cleared each time and shows one square, while the canvas keeps both.
    for (const Vec3 place : {Vec3{-3, 7}, Vec3{3, 1}}) {
        brush.at(place);
        runFrames();
        canvas.overlay(*seen);
    }
    EXPECT_GT(FrameDrawer::renderTextureSeconds(), secondsBefore);
    // The square of two units is 20 by 20 pixels in the target, and only the last place is left
    // there.
    EXPECT_EQ(std::ranges::count(seen->read().pixels, Color32{}), 100 * 200 - 20 * 20);
    const Picture small = canvas.read(10, 20);
    // Reading at a tenth of the size turns each square into 2 by 2 pixels. Their edges lie on
    // multiples of ten, so no pixel mixes paint with clear. The first square covers x 10 to 30 and
    // y 160 to 180, which holds the small picture's (2, 17).
    EXPECT_EQ(std::ranges::count(small.pixels, Color32{}), 200 - 2 * 4);
    EXPECT_EQ(small.at(2, 17), Color32::from(kPaint));

    makeNode("Overlay").add<TestOverlay>([&](DrawList& list) { addFullScreen(list, canvas); });
    draw();
    EXPECT_TRUE(looksLike(picture.at(20, 170), kPaint));
    EXPECT_TRUE(looksLike(picture.at(80, 110), kPaint));
}

// Nothing here reads a frame back, and reading would wait for the device.
TEST_F(FrameDrawerTest, AnOffscreenFrameLetsGoOfThePicturesThatNoLongerShow) {
    constexpr int kSide = 512;
    constexpr std::size_t kPageBytes = std::size_t{kSide} * kSide * 4;
    const Sprite page = Sprite::fromPixels(
        "memory/page", {kSide, kSide, std::vector<std::uint8_t>(kPageBytes, 255)}, {.size = {2, 2}});
    auto texture = std::make_unique<Texture>(kSide, kSide);
    makeNode("Overlay").add<TestOverlay>([&](DrawList& list) {
        // The overlay goes on being drawn after the texture is reset, so the pointer is checked at
        // each draw.
        if (texture) addFullScreen(list, *texture);
    });
    drawer.draw();
    const std::size_t before = bytesInUse();

    Node& shown = makeNode("Page");
    shown.add<SpriteRenderer>(page);
    for (int frame = 0; frame < 3; ++frame) drawer.draw();
    // The sprite itself stays alive in this test; only the node that showed it goes. What must be
    // let go is what the drawer held for it.
    shown.destroy();
    texture.reset();
    runFrames();
    Application::unloadUnusedResources();
    for (int frame = 0; frame < 2; ++frame) drawer.draw();
    // The limit is 256 KiB above the baseline, a quarter of the page.
    EXPECT_LT(bytesInUse(), before + kPageBytes / 4);
}

// Preloading takes one picture a frame, and the player may move on before it is done.
TEST_F(FrameDrawerTest, AnUnloadForgetsThePicturesThatWaitToBePreloaded) {
    constexpr int kSide = 256;
    constexpr std::size_t kPageBytes = std::size_t{kSide} * kSide * 4;
    constexpr int kPictures = 4;
    std::vector<Sprite> pictures;
    pictures.reserve(kPictures);
    for (int i = 0; i < kPictures; ++i) {
        pictures.push_back(Sprite::fromPixels("preloaded/" + std::to_string(i),
                                              {kSide, kSide, std::vector<std::uint8_t>(kPageBytes, 255)},
                                              {}));
    }
    drawer.draw();
    const std::size_t before = bytesInUse();
    // A sanitizer's allocator keeps its own books, and the C library's then count nothing.
    if (before == 0) GTEST_SKIP() << "this allocator does not count what is in use";
    // These calls leave the pictures waiting; the draw that follows takes in the first, which
    // shows as more than 256 KiB in use.
    for (const Sprite& picture : pictures) Preload::picturesBeside(picture);
    drawer.draw();
    EXPECT_GT(bytesInUse(), before + kPageBytes);
    Application::unloadUnusedResources();
    // Five frames are more than the rest of the four pictures would need at one a frame, so a
    // picture still waiting after the unload would show in the count. The sprites are still held
    // by the vector, so it is the unload that drops them.
    for (int frame = 0; frame < 5; ++frame) drawer.draw();
    EXPECT_LT(bytesInUse(), before + kPageBytes);
}

TEST_F(FrameDrawerTest, RenderTexturesPaintedInTurnLeaveNoMemoryBehind) {
    constexpr int kSide = 256;
    constexpr int kTargets = 4;
    constexpr std::size_t kTargetBytes = std::size_t{kSide} * kSide * 4;
    const auto paintInTurn = [=](int rounds) {
        DrawList squares;
        // The list needs the size of its target before quads go in, since it works in that
        // target's pixels.
        squares.reset(View::ofPixels(kSide, kSide));
        for (int i = 0; i < 200; ++i) {
            const int column = i % 20;
            const int row = i / 20;
            const auto x = static_cast<float>(column * 10);
            const auto y = static_cast<float>(row * 10);
            squares.addQuad(Brush(), {{{{x, y}}, {{x + 100, y}}, {{x + 100, y + 100}}, {{x, y + 100}}}});
        }
        std::vector<std::unique_ptr<RenderTexture>> targets;
        targets.reserve(kTargets);
        for (int i = 0; i < kTargets; ++i) targets.push_back(std::make_unique<RenderTexture>(kSide, kSide));
        for (int round = 0; round < rounds; ++round) {
            // Changing the target after each paint, rather than painting one ten times, makes the
            // drawer go back and forth between them. The targets end with the function, before
            // memory is counted.
            for (const auto& target : targets) {
                target->clear(Color::white());
                target->paint(squares);
            }
        }
    };
    // One round first, so that what painting sets up once is in the baseline.
    paintInTurn(1);
    drawer.draw();
    const std::size_t before = bytesInUse();
    paintInTurn(10);
    drawer.draw();
    // The limit is the 1 MiB of all four targets. Ten rounds make forty paints, so leaving even a
    // tenth of that behind with each would reach 4 MiB.
    EXPECT_LT(bytesInUse(), before + kTargets * kTargetBytes);
}

TEST_F(FrameDrawerTest, APictureIsSavedUprightOrTheFailureIsTold) {
    // Centred on the view's top left corner, so a quarter of the square shows there, 10 by 10
    // pixels. A file saved upside down would start with white instead.
    addSquare(makeNode("Square").at({-5, 10}), Color::red());
    draw();
    const std::string path = ::testing::TempDir() + "brenvale_saved_frame.png";
    ASSERT_TRUE(picture.savePng(path));
    png_image image{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // The width and height are known only after the read has begun, and the format set here asks
    // for four bytes a pixel, as Color32 has. A row stride of 0 means rows without gaps.
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> loaded(image.width * image.height);
    png_image_finish_read(&image, nullptr, loaded.data(), 0, nullptr);
    // Removed before the checks. The path is then used as a folder that does not exist, so saving
    // there must return false.
    std::remove(path.c_str());
    EXPECT_TRUE(looksLike(loaded.front(), Color::red()));
    EXPECT_FALSE(picture.savePng(path + "/not/a/folder.png"));
}

}  // namespace
}  // namespace brenvale
