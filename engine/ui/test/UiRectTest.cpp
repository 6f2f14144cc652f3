/*
 * Checks the geometry of rectangles on a canvas: how it scales with the screen, how anchored,
 * local and world positions stay in step, and how a screen point is tested against a turned or
 * scaled rectangle. A canvas point is counted from the middle of the canvas, an anchored one from
 * the anchor, and a world position on the canvas is a screen pixel. The tests change one of these
 * and read the others.
 */
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/test/UiTest.h"

namespace brenvale {
namespace {

using UiRectTest = UiTest;

TEST_F(UiRectTest, TheReferenceSizeFitsAndEdgesAreFollowedAtEveryAspect) {
    UiRect& bar = canvas->rect().child("Bar").alongTop(200, 20, 40);
    UiRect& corner = bar.child("Corner").pin(Anchor::kTopRight, {}, {10, 10});
    // The scale is the smaller of width / 1080 and height / 1920, so the whole reference area
    // fits. 720 by 960 gives 0.67 and 0.5, hence 0.5, and the canvas becomes 1440 by 1920.
    for (const auto& [width, height, scale] :
         {std::tuple{540, 960, 0.5f}, {540, 1170, 0.5f}, {720, 960, 0.5f}, {1620, 2880, 1.5f}}) {
        Screen::setSize(width, height);
        runFrames();
        EXPECT_TRUE(isNear(canvas->rect().size(), Screen::size() / scale, 0.01f));
        // The bar keeps 20 units from the top and 40 from the sides. At 540 by 960 its corner is
        // therefore at {520, 950}.
        EXPECT_TRUE(isNear(corner.node().position(), Screen::size() - Vec2{40, 20} * scale, 0.01f));
        EXPECT_NEAR(bar.screenBounds().height, 200 * scale, 0.01f);
    }
}

// Pixels round differently at each resolution, so a canvas point made from them would too.
TEST_F(UiRectTest, AFingersViewportPointMeetsOneCanvasPointAtEveryResolutionOfOneAspect) {
    struct Aspect {
        std::vector<std::pair<int, int>> sizes;
        Vec2 canvasSize;
    };
    const Aspect aspects[] = {{{{540, 960}, {720, 1280}, {1080, 1920}}, {1080, 1920}},
                              {{{540, 1170}, {1080, 2340}}, {1080, 2340}},
                              {{{600, 800}, {720, 960}, {1440, 1920}}, {1440, 1920}}};
    const Vec2 viewport{0.3f, 0.7f};
    for (const Aspect& aspect : aspects) {
        std::vector<Vec2> landed;
        for (const auto& [width, height] : aspect.sizes) {
            Screen::setSize(width, height);
            InputQueue::fingerDownAtViewport(0, viewport);
            runFrames();
            EXPECT_EQ(canvas->rect().size(), aspect.canvasSize) << width << "x" << height;
            landed.push_back(canvas->viewportToLocal(Input::fingers().front().viewport));
            // Lifts the finger before the next size, so that every round begins with a fresh
            // press.
            up();
        }
        // For the first aspect, {0.3, 0.7} less the centre is {-0.2, 0.2}, which lands on {-216,
        // 384}.
        EXPECT_TRUE(isNear(landed.front(), scale(viewport - Anchor::kCenter, aspect.canvasSize), 0.01f));
        // Exact equality on purpose: a tolerance would hide the differences between resolutions
        // that this test is about.
        for (const Vec2 each : landed) EXPECT_EQ(each, landed.front());
    }
}

TEST_F(UiRectTest, AnchoredLocalAndWorldPositionAreOneState) {
    UiRect& rect = box({100, 200});
    // The canvas's middle is at {540, 960}, and the box is at {100, 200} from the lower left
    // corner.
    EXPECT_TRUE(isNear(rect.node().localPosition(), {-440, -760}));
    rect.node().setPosition({300, 400});
    EXPECT_TRUE(isNear(rect.anchoredPosition(), {300, 400}));
    // Moving the anchor keeps the anchored position, so the node itself shifts by half the width,
    // from 300 to 840. The upper anchor goes first, so the lower one does not pass it on the way.
    rect.setAnchorMax(Anchor::kBottom).setAnchorMin(Anchor::kBottom);
    EXPECT_TRUE(isNear(rect.node().position(), {840, 400}));

    // A new parent keeps the world position instead. The middle of its lower edge is at {800,
    // 700}, so the anchored position becomes {40, -300}.
    rect.node().setParent(box({800, 800}).node());
    EXPECT_TRUE(isNear(rect.node().position(), {840, 400}));
    EXPECT_TRUE(isNear(rect.anchoredPosition(), {40, -300}));
}

TEST_F(UiRectTest, ACanvasCoversTheScreenWhereverItsParentIs) {
    const Ref<Canvas> own = makeNode("Game").at({3, 4}).turned(180).scaled(2).child("Sticks").add<Canvas>();
    // The parent's offset, half turn and doubling must all be cancelled out: the canvas's upper
    // right corner still meets that of the screen.
    EXPECT_TRUE(isNear(own->node().toWorld(own->rect().area().max()), {1080, 1920}, 0.01f));
}

TEST_F(UiRectTest, ContainmentFollowsRotationAndScale) {
    UiRect& rect = box({500, 500}, {400, 20});
    rect.node().turned(45);
    // {100, 100} from the middle lies 141 along the turned long axis, within its half length of
    // 200. The point {100, 0} is 71 off that axis, where the half height is 10.
    EXPECT_TRUE(rect.containsScreenPoint({600, 600}));
    EXPECT_FALSE(rect.containsScreenPoint({600, 500}));
    // With no area left, not even the middle counts as inside.
    rect.node().scaled(0);
    EXPECT_FALSE(rect.containsScreenPoint({500, 500}));
}

}  // namespace

}  // namespace brenvale
