#include "engine/ui/test/UiTest.h"

namespace brenvale {
namespace {

using UiRectTest = UiTest;

TEST_F(UiRectTest, TheReferenceSizeFitsAndEdgesAreFollowedAtEveryAspect) {
    UiRect& bar = canvas->rect().child("Bar").alongTop(200, 20, 40);
    UiRect& corner = bar.child("Corner").pin(Anchor::kTopRight, {}, {10, 10});
    for (const auto& [width, height, scale] :
         {std::tuple{540, 960, 0.5f}, {540, 1170, 0.5f}, {720, 960, 0.5f}, {1620, 2880, 1.5f}}) {
        Screen::setSize(width, height);
        runFrames();
        EXPECT_TRUE(isNear(canvas->rect().size(), Screen::size() / scale, 0.01f));
        EXPECT_TRUE(isNear(corner.node().position(), Screen::size() - Vec2{40, 20} * scale, 0.01f));
        EXPECT_NEAR(bar.screenBounds().height, 200 * scale, 0.01f);
    }
}

TEST_F(UiRectTest, AnchoredLocalAndWorldPositionAreOneState) {
    UiRect& rect = box({100, 200});
    EXPECT_TRUE(isNear(rect.node().localPosition(), {-440, -760}));
    rect.node().setPosition({300, 400});
    EXPECT_TRUE(isNear(rect.anchoredPosition(), {300, 400}));
    rect.setAnchorMax(Anchor::kBottom).setAnchorMin(Anchor::kBottom);
    EXPECT_TRUE(isNear(rect.node().position(), {840, 400}));

    rect.node().setParent(box({800, 800}).node());
    EXPECT_TRUE(isNear(rect.node().position(), {840, 400}));
    EXPECT_TRUE(isNear(rect.anchoredPosition(), {40, -300}));
}

TEST_F(UiRectTest, ACanvasCoversTheScreenWhereverItsParentIs) {
    const Ref<Canvas> own = makeNode("Game").at({3, 4}).turned(180).scaled(2).child("Sticks").add<Canvas>();
    EXPECT_TRUE(isNear(own->node().toWorld(own->rect().area().max()), {1080, 1920}, 0.01f));
}

TEST_F(UiRectTest, ContainmentFollowsRotationAndScale) {
    UiRect& rect = box({500, 500}, {400, 20});
    rect.node().turned(45);
    EXPECT_TRUE(rect.containsScreenPoint({600, 600}));
    EXPECT_FALSE(rect.containsScreenPoint({600, 500}));
    rect.node().scaled(0);
    EXPECT_FALSE(rect.containsScreenPoint({500, 500}));
}

}  // namespace

}  // namespace brenvale
