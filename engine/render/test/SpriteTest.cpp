#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/test/DrawingTest.h"

namespace brenvale {
namespace {

constexpr Color kRed = Color::red();
constexpr Color kGreen = Color::green();
constexpr Color kBlue = Color::blue();
constexpr Color kBlack = Color::black();

using SpriteTest = DrawingTest;

TEST_F(SpriteTest, StandsUprightAboutItsPivotFlipsAndShowsFromBehind) {
    const Sprite quarters = cells("quarters", 2, {kRed, kGreen, kBlue, kBlack}, {.pivot = {0, 0}});
    const Ref<SpriteRenderer> sprite = makeNode("Sprite").add<SpriteRenderer>(quarters);
    draw();
    EXPECT_TRUE(looksLike(seenAt({0.5f, 1.5f}), kRed));
    EXPECT_TRUE(looksLike(seenAt({1.5f, 0.5f}), kBlack));

    sprite->setFlipY(true).node().turned({0, 180, 0});
    draw();
    EXPECT_TRUE(looksLike(seenAt({-1.5f, -1.5f}), kGreen));
    EXPECT_TRUE(isNear(sprite->bounds().center(), {-1, -1, 0}));
}

TEST_F(SpriteTest, TilesRepeatWithOrWithoutAPageOfTheirOwn) {
    const Ref<SpriteRenderer> sprite = makeNode("Sprite").add<SpriteRenderer>();
    for (const bool tiles : {false, true}) {
        sprite->setSprite(cells(tiles ? "own" : "shared", 2, {kRed, kGreen, kBlue, kBlack},
                                {.pivot = {0, 0}, .tiles = tiles}));
        sprite->setTiled({3, 6});
        draw();
        EXPECT_TRUE(looksLike(seenAt({2.5f, 5.5f}), kRed));
        EXPECT_TRUE(looksLike(seenAt({1.5f, 2.5f}), kBlack));
        EXPECT_TRUE(looksLike(seenAt({3.5f, 0.5f}), Color::white()));
    }
}

/// A square of black and white texels by turns, which every mipmap turns to grey.
Pixels chequer(int side) {
    Pixels pixels{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
        const std::uint8_t shade = (i % side + i / side) % 2 == 0 ? 255 : 0;
        pixels.rgba.insert(pixels.rgba.end(), {shade, shade, shade, 255});
    }
    return pixels;
}

/// Drawn a third of its size, a chequer of single pixels would alias into black or white; its mipmap is grey.
TEST_F(SpriteTest, APictureDrawnSmallComesFromItsMipmapEvenInOneBatchWithOneAtFullSize) {
    // Ten pixels to a unit, so at full size a texel falls on a pixel, and at a third three do.
    const Sprite sprite = Sprite::fromPixels("chequer", chequer(30), {.size = {3, 3}, .pivot = {0, 0}});
    makeNode("Full").at({-4, 0, 0}).add<SpriteRenderer>(sprite);
    makeNode("Small").at({1, 0, 0}).scaled(1.F / 3).add<SpriteRenderer>(sprite);
    draw();
    const Color32 first = seenAt({-3.95F, 0.05F});
    const Color32 next = seenAt({-3.85F, 0.05F});
    EXPECT_EQ(first.r + next.r, 255) << +first.r << " and " << +next.r;
    for (const float x : {1.05F, 1.15F, 1.55F})
        EXPECT_TRUE(looksLike(seenAt({x, 0.45F}), Color(0.5F, 0.5F, 0.5F), 3));
}

/// A floor that recedes under perspective has more texels to a pixel the farther it is. Its two triangles
/// are far larger than the screen near the camera, where a corner's step alone would choose the full-size
/// picture; far off, over two texels go to a pixel, and the mipmap is drawn.
TEST_F(SpriteTest, AFloorThatRecedesComesFromItsMipmapWhereItIsFar) {
    // Eight units square, eight texels to a unit, tipped back to six degrees from level below the camera.
    const Sprite sprite = Sprite::fromPixels("chequer", chequer(64), {.size = {8, 8}, .pivot = {0.5F, 0.5F}});
    camera->setPerspective(60);
    Node& floor = makeNode("Floor").at({0, -1, -4}).turned({84, 0, 0});
    floor.add<SpriteRenderer>(sprite);
    draw();
    // Near the camera a texel covers many pixels: the middles of two side by side are black and white.
    const Color32 first = seenAt(floor.toWorld({0.0625F, -3.0625F, 0}));
    const Color32 next = seenAt(floor.toWorld({0.1875F, -3.0625F, 0}));
    EXPECT_GT(std::abs(first.r - next.r), 200) << +first.r << " and " << +next.r;
    for (const float x : {-1.F, -0.3F, 0.4F, 1.1F}) {
        for (const float y : {3.3F, 3.55F})
            EXPECT_TRUE(looksLike(seenAt(floor.toWorld({x, y, 0})), Color(0.5F, 0.5F, 0.5F), 3))
                << x << ", " << y;
    }
}

/// A corner in the camera's own plane is at no point of the screen, yet the rest of its triangles is drawn: a
/// floor that starts there still comes from its mipmap far off.
TEST_F(SpriteTest, AFloorFromTheCamerasPlaneComesFromItsMipmapWhereItIsFar) {
    const auto material = Material::unlit();
    material->sprite = Sprite::fromPixels("chequer", chequer(64), {.size = {2, 2}});
    camera->setPerspective(60);
    // The top of the box, a unit below the camera, runs from the camera's plane to twenty units ahead.
    makeNode("Box")
        .at({0, -2, 0})
        .scaled({8, 2, 20})
        .add<MeshRenderer>(MeshBuilder().box({1, 1, 1}).build(), material);
    draw();
    for (const float x : {-1.F, -0.3F, 0.4F, 1.1F}) {
        for (const float z : {0.F, 5.F, 9.F})
            EXPECT_TRUE(looksLike(seenAt({x, -1, z}), Color(0.5F, 0.5F, 0.5F), 3)) << x << ", " << z;
    }
}

TEST_F(SpriteTest, SlicesKeepTheirBorders) {
    constexpr float kThird = 2.0f / 3;
    const Sprite frame = cells("frame", 3, {kRed, kRed, kRed, kRed, kBlue, kRed, kRed, kRed, kRed},
                               {.border = {kThird, kThird, kThird, kThird}});
    makeNode("Frame").add<SpriteRenderer>(frame)->setSliced({8, 8});
    draw();
    EXPECT_TRUE(looksLike(seenAt({3.7f, 0}), kRed));
    EXPECT_TRUE(looksLike(seenAt({2.7f, 0}), kBlue));
}

TEST_F(SpriteTest, OrderBeatsDepthWhichBeatsCreation) {
    SpriteRenderer& first = addSquare(makeNode("First"), kRed);
    SpriteRenderer& second = addSquare(makeNode("Second"), kBlue);
    first.setEnabled(false);
    first.setEnabled(true);
    draw();
    EXPECT_TRUE(looksLike(seenAt({}), kBlue));
    first.node().at({0, 0, -1});
    draw();
    EXPECT_TRUE(looksLike(seenAt({}), kRed));
    second.setOrder(1).setColor(kBlue.withAlpha(0.5f));
    draw();
    EXPECT_TRUE(looksLike(seenAt({}), {0.5f, 0, 0.5f}));
}

TEST_F(SpriteTest, AGroupSortsAsOneThing) {
    Node& group = makeNode("Group");
    const Ref<SortingGroup> sorting = group.add<SortingGroup>(1);
    addSquare(group.child("Top"), kRed).setOrder(100);
    addSquare(group.child("Bottom").scaled(2), kGreen).setOrder(-100);
    addSquare(makeNode("Other").scaled(3), kBlue).setOrder(2);
    draw();
    EXPECT_TRUE(looksLike(seenAt({}), kBlue));
    sorting->setOrder(3);
    draw();
    EXPECT_TRUE(looksLike(seenAt({}), kRed));
    EXPECT_TRUE(looksLike(seenAt({1.5f, 0}), kGreen));
}

TEST_F(SpriteTest, AMaterialIsClonedOnceOnFirstOwnAccess) {
    const auto shared = Material::unlit(kRed);
    SpriteRenderer& left = addSquare(makeNode("Left").at({-2, 0}), Color::white()).setMaterial(shared);
    addSquare(makeNode("Right").at({2, 0}), Color::white()).setMaterial(shared);
    left.material().setNumber("speed", 3);
    left.material().setColor(Material::kColor, kBlue);
    shared->setColor(kGreen);
    draw();
    EXPECT_TRUE(looksLike(seenAt({-2, 0}), kBlue));
    EXPECT_TRUE(looksLike(seenAt({2, 0}), kGreen));
    EXPECT_EQ(left.material().number("speed"), 3);
    EXPECT_FALSE(shared->hasNumber("speed"));
}

}  // namespace
}  // namespace brenvale
