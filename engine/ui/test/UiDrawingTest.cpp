/*
 * Checks what the interface really puts on the screen, in three ways: by the pixels of a drawn
 * frame, by the number of vertices, glyphs and draw calls spent on it, and by the list of texts a
 * player could see. The glyph tests share the world's atlas, which fills as texts are drawn, so a
 * canvas has to be drawn before its glyphs can be counted.
 */
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/WorldText.h"
#include "engine/render/internal/GlyphAtlas.h"
#include "engine/services/Application.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VisibleTexts.h"
#include "engine/ui/test/UiTest.h"

namespace brenvale {
namespace {

class UiDrawingTest : public UiTest {
protected:
    UiDrawingTest() { makeNode("Camera").at({0, 0, -10}).add<Camera>(); }

    // Draws one frame with a drawer of its own and returns the pixels; y counts from the bottom,
    // as on the canvas.
    static Picture frame() {
        FrameDrawer drawer;
        drawer.draw();
        return drawer.read();
    }

    // Builds the canvas's draw list without drawing a frame. This also puts the glyphs it needs
    // into the atlas, so some tests call it for that alone and drop the number.
    std::size_t vertexCount() const {
        DrawList list;
        canvas->drawOverlay(list);
        return list.vertices().size();
    }
};

TEST_F(UiDrawingTest, MasksCutGroupsFadeAndFillsShowTheirShare) {
    UiRect& window = box({200, 200});
    window.add<RectMask>();
    window.add<AlphaGroup>(0.5f);
    window.child("Wide").fill(-100).add<Image>(Color::red());
    box({600, 600}).add<Image>(Color::green())->setFilled(FillFrom::Clockwise, 0.25f);

    const Picture picture = frame();
    // The window ends at x = 300 and its red child at 400. At 290 the half faded red gives about
    // 128, and at 310 the mask has cut it off.
    EXPECT_NEAR(picture.at(290, 200).r, 128, 2);
    EXPECT_EQ(picture.at(310, 200).r, 0);
    // A quarter turn clockwise from the top fills the upper right of the box, out to its corner;
    // the lower right and the upper left stay empty.
    EXPECT_EQ(picture.at(690, 690).g, 255);
    EXPECT_EQ(picture.at(650, 550).g + picture.at(550, 650).g, 0);

    const std::size_t before = vertexCount();
    // Its lower edge is at y = 550, far above the window's top at 300, so the mask leaves nothing
    // of it and it must cost no vertices.
    window.child("Outside").pin(Anchor::kTop, {0, 300}, {100, 100}).add<UiText>("Hidden");
    EXPECT_EQ(vertexCount(), before);
}

TEST_F(UiDrawingTest, AScaledUpLetterHasSharpEdgesInsideItsOutline) {
    // The outline of 2 units grows twentyfold to 40 pixels on each side of the letter, which makes
    // the 80 red pixels expected along the middle row.
    box({540, 960}).add<UiText>("I", 20.0f)->setOutline(2, Color::red()).node().scaled(20);
    const Picture picture = frame();
    int white = 0, red = 0, blurred = 0;
    for (int x = 0; x < picture.width; ++x) {
        const Color32 pixel = picture.at(x, 960);
        white += pixel.g > 240;
        red += pixel.r > 240 && pixel.g < 15;
        // Letter and outline both have full red, so a middling value can come only from the outer
        // edges, where the outline meets the background.
        blurred += pixel.r >= 15 && pixel.r <= 240;
    }
    EXPECT_GT(white, 40);
    EXPECT_NEAR(red, 80, 5);
    EXPECT_LE(blurred, 4);
}

TEST_F(UiDrawingTest, AGrowingTextIsRasterisedAtFewSizes) {
    Node& digit = box({540, 960}).add<UiText>("3", 400.0f)->node();
    // Takes 201 sizes from nothing up to 800 units. A glyph for each would flood the atlas, while
    // a single one would be blurred when enlarged, hence the bounds on both sides.
    for (float step = 0; step <= 200; ++step) {
        digit.scaled(step / 100);
        vertexCount();
    }
    EXPECT_GT(world().system<GlyphAtlas>().glyphCount(), 4);
    EXPECT_LE(world().system<GlyphAtlas>().glyphCount(), 12);
}

// The page would otherwise keep the glyphs of every screen of a long run.
TEST_F(UiDrawingTest, AnUnloadKeepsOnlyTheGlyphsOfTheTextsStillShown) {
    box({270, 300}).add<UiText>("ab", 40.0f);
    Node& leaving = box({270, 600}).add<UiText>("xyz", 40.0f)->node();
    vertexCount();
    EXPECT_EQ(world().system<GlyphAtlas>().glyphCount(), 5);

    leaving.destroy();
    // The text has to be gone before the unload, which keeps the glyphs of texts that are still
    // there: of the five, "a" and "b".
    Application::unloadUnusedResources();
    runFrames();
    vertexCount();
    EXPECT_EQ(world().system<GlyphAtlas>().glyphCount(), 2);
}

TEST_F(UiDrawingTest, TextsOfManySizesAreDrawnFromOnePageAndInOneDrawCall) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    float bottom = 0;
    for (const float size : {20.0f, 40.0f, 80.0f, 160.0f}) {
        // Stacks the lines without overlap: the second, of size 40, starts at 40, has its middle
        // at 80 and ends at 120. Each outline is a twentieth of the size, so the widths differ as
        // well.
        canvas->rect()
            .child("Line")
            .pin(Anchor::kBottomLeft, {540, bottom + size}, {1080, 2 * size})
            .add<UiText>(letters, size)
            ->setOutline(size / 20, Color::red());
        bottom += 2 * size;
    }
    FrameDrawer drawer;
    drawer.draw();
    EXPECT_EQ(drawer.drawCalls(), 1);
}

TEST_F(UiDrawingTest, OnlyTextsThatShowAreListed) {
    // The camera sees 5 units up and down from its middle, so 2.5 is halfway to the top and gives
    // 0.75; the text at 50 is out of view.
    makeNode("Score").at({0, 2.5f}).add<WorldText>("7");
    makeNode("Far").at({0, 50}).add<WorldText>("off screen");
    box({270, 480}).add<UiText>("<size=90>Pl</size>ay");
    // Fully faded, scaled to nothing and, further down, pushed out of a mask: three ways for a
    // text to exist without showing.
    box({270, 480}).add<UiText>("faded")->node().add<AlphaGroup>(0.0f);
    box({270, 480}).add<UiText>("flat")->node().scaled(0);
    UiRect& window = box({500, 500});
    window.add<RectMask>();
    window.child("Row").pin(Anchor::kTop, {0, 200}, {100, 100}).add<UiText>("masked");

    const std::vector<VisibleText> texts = visibleTexts();
    // Stops the test here if the count is wrong, since the lines below index the list.
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_TRUE(isNear(texts[0].position, {0.5f, 0.75f}));
    // The size tags are left out of the listed text. The position is a share of the screen: 270 of
    // 1080 and 480 of 1920 are both 0.25.
    EXPECT_EQ(texts[1].text, "Play");
    EXPECT_TRUE(isNear(texts[1].position, {0.25f, 0.25f}));
}

}  // namespace

}  // namespace brenvale
