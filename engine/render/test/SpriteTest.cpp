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

/// Drawn a third of its size, a chequer of single pixels would alias into black or white; its mipmap is grey.
TEST_F(SpriteTest, APictureDrawnSmallComesFromItsMipmapEvenInOneBatchWithOneAtFullSize) {
    constexpr int kSide = 30;
    Pixels chequer{kSide, kSide, {}};
    for (int i = 0; i < kSide * kSide; ++i) {
        const std::uint8_t shade = (i % kSide + i / kSide) % 2 == 0 ? 255 : 0;
        chequer.rgba.insert(chequer.rgba.end(), {shade, shade, shade, 255});
    }
    // Ten pixels to a unit, so at full size a texel falls on a pixel, and at a third three do.
    const Sprite sprite = Sprite::fromPixels("chequer", chequer, {.size = {3, 3}, .pivot = {0, 0}});
    makeNode("Full").at({-4, 0, 0}).add<SpriteRenderer>(sprite);
    makeNode("Small").at({1, 0, 0}).scaled(1.F / 3).add<SpriteRenderer>(sprite);
    draw();
    const Color32 first = seenAt({-3.95F, 0.05F});
    const Color32 next = seenAt({-3.85F, 0.05F});
    EXPECT_EQ(first.r + next.r, 255) << +first.r << " and " << +next.r;
    for (const float x : {1.05F, 1.15F, 1.55F})
        EXPECT_TRUE(looksLike(seenAt({x, 0.45F}), Color(0.5F, 0.5F, 0.5F), 3));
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
