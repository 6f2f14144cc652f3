/*
 * Draws images on a small screen and reads the pixels back as short strings of colour initials, so
 * that an expected picture can be written as text. Each test changes the panel and compares what
 * look() returns, which draws afresh at every call. The last test reads the list of visible texts
 * instead, and checks which of them an image in front hides.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldText.h"
#include "engine/render/test/DrawingTest.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VisibleTexts.h"

namespace brenvale {
namespace {

const Color kClear{0, 0, 0, 0};

/// A panel of 400 units square in the middle of a white screen.
class ImageTest : public DrawingTest {
protected:
    ImageTest() {
        // The members below are built before this body runs, so the canvas already exists when the
        // size changes and has to be fitted again. At a quarter of the 1080 by 1920 reference
        // size, the panel's 400 units cover 100 pixels.
        Screen::setSize(270, 480);
        canvas->fitScreen();
    }

    // Makes a new panel at each call; a second one lies exactly over the first and is drawn in
    // front of it.
    UiRect& square400() const { return canvas->rect().child("Panel").pin(Anchor::kCenter, {}, {400, 400}); }

    /// The panel's colours on a grid, by their initials, in rows from the top down.
    std::string look(int across = 2) {
        draw();
        std::string rows;
        const float cell = 400.0f / static_cast<float>(across);
        for (int row = 0; row < across; ++row) {
            if (row > 0) rows += ' ';
            for (int column = 0; column < across; ++column) {
                // Aims at the middle of each cell, away from the blended edges. With two across, a
                // cell is 200 units and the first sample is {-200, 200} + {0.5, -0.5} * 200 =
                // {-100, 100}, the middle of the upper left quarter; y falls as the rows go down.
                const Vec2 offset{static_cast<float>(column) + 0.5f, -static_cast<float>(row) - 0.5f};
                const Vec3 pixel = panel->node().toWorld(Vec2{-200, 200} + offset * cell);
                rows += initialOf(picture.at(floorToInt(pixel.x), floorToInt(pixel.y)));
            }
        }
        return rows;
    }

    // Allows a small difference in each colour for rounding; a blend of two colours gives a
    // question mark, which makes the comparison fail visibly.
    static char initialOf(Color32 pixel) {
        const std::pair<Color, char> names[] = {{Color::red(), 'r'},
                                                {Color::green(), 'g'},
                                                {Color::blue(), 'b'},
                                                {Color::black(), 'k'},
                                                {Color::white(), '.'}};
        for (const auto& [color, initial] : names) {
            if (looksLike(pixel, color, 8)) return initial;
        }
        return '?';
    }

    // Has to stay above the panel, whose initialiser already uses the canvas.
    Ref<Canvas> canvas = makeNode("Canvas").add<Canvas>();
    Ref<UiRect> panel = square400();
    Sprite quarters = cells("quarters", 2, {Color::red(), Color::green(), Color::blue(), Color::black()});
};

TEST_F(ImageTest, ARawImageShowsItsTextureUprightOrElseItsColour) {
    RawImage& image = panel->add<RawImage>()->setColor(Color::green());
    EXPECT_EQ(look(), "gg gg");

    const auto texture = std::make_shared<Texture>(2, 2, TextureFilter::Nearest);
    // The upper row comes first. The last pixel is fully transparent, so the white screen shows
    // there as a dot.
    const Color32 pixels[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}};
    texture->setPixels(pixels);
    // White leaves the texture's own colours as they are; the green set before would tint them.
    image.setColor(Color::white()).setTexture(texture);
    EXPECT_EQ(look(), "rg b.");

    // A picture painted into a render texture must come out the same way up as the texture it was
    // painted from.
    const auto painted = std::make_shared<RenderTexture>(2, 2, TextureFilter::Nearest);
    painted->clear();
    painted->overlay(*texture);
    image.setTexture(painted);
    EXPECT_EQ(look(), "rg b.");
}

TEST_F(ImageTest, TilesRepeatAtTheirOwnScale) {
    Image& image = panel->add<Image>(quarters)->setTiled();
    // One tile is 200 units wide, so two fit each way and each colour fills one cell of the four
    // by four grid.
    EXPECT_EQ(look(4), "rgrg bkbk rgrg bkbk");
    // At twice the scale one tile fills the panel, and each colour covers two cells each way.
    image.setTiled(2);
    EXPECT_EQ(look(4), "rrgg rrgg bbkk bbkk");
    // A sprite marked as tiling has to give the same picture as one that is not, and the call
    // without a number goes back to the scale of one.
    image.setSprite(cells("wallpaper", 2, {Color::red(), Color::green(), Color::blue(), Color::black()},
                          {.tiles = true}));
    image.setTiled();
    EXPECT_EQ(look(4), "rgrg bkbk rgrg bkbk");
}

TEST_F(ImageTest, AFillCutsThePictureWithoutSqueezingIt) {
    Image& image = *panel->add<Image>(quarters);
    // The part left out shows the white screen, while the rest keeps its place and size. The
    // clockwise fill starts at twelve o'clock, so three quarters of it lack the upper left. An
    // amount above 1 shows the whole picture.
    const std::tuple<FillFrom, float, const char*> cases[] = {
        {FillFrom::Left, 0.5f, "r. b."},       {FillFrom::Right, 0.5f, ".g .k"},
        {FillFrom::Bottom, 0.5f, ".. bk"},     {FillFrom::Top, 0.5f, "rg .."},
        {FillFrom::Clockwise, 0.75f, ".g bk"}, {FillFrom::Clockwise, 0.0f, ".. .."},
        {FillFrom::Clockwise, 2.0f, "rg bk"}};
    for (const auto& [from, amount, shown] : cases) {
        image.setFilled(from, amount);
        EXPECT_EQ(look(), shown);
    }
}

TEST_F(ImageTest, ATextIsListedUnlessSolidPaintLiesOverIt) {
    makeNode("Score").at({-2, 1}).add<WorldText>("world");
    panel->child("Left").pin(Anchor::kCenter, {-100, 100}, {}).add<UiText>("left");
    panel->child("Right").pin(Anchor::kCenter, {100, 100}, {}).add<UiText>("right");
    // Solid black in front of all three texts; the title is its child and is drawn over it, so
    // that one stays listed.
    UiRect& cover = square400();
    Image& image = *cover.add<Image>(Color::black());
    cover.child("Title").add<UiText>("title");
    const auto listed = [] {
        std::string all;
        for (const VisibleText& each : visibleTexts()) all += each.text + ' ';
        return all;
    };
    EXPECT_EQ(listed(), "title ");

    // At 0.7 the cover lets the texts behind it show through, so none counts as hidden.
    AlphaGroup& group = *cover.add<AlphaGroup>(0.7f);
    EXPECT_EQ(listed(), "world left right title ");
    group.setAlpha(1);

    // The hole is in the upper right quarter, where the right text lies; the other two are still
    // behind solid paint.
    image.setSprite(cells("notched", 2, {Color::red(), kClear, Color::red(), Color::red()}));
    EXPECT_EQ(listed(), "right title ");
    // Just the lower half is painted now, and the three texts behind are in the upper half.
    image.setFilled(FillFrom::Bottom, 0.5f);
    EXPECT_EQ(listed(), "world left right title ");
}

}  // namespace
}  // namespace brenvale
