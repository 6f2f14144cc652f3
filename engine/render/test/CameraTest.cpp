/*
 * Checks how cameras map between world, viewport and screen, which one counts as main, and what
 * they draw or report as visible. The expected numbers follow from a fixture view 100 by 200
 * pixels that shows 10 by 20 units from z = -10.
 */
#include "engine/render/test/DrawingTest.h"

namespace brenvale {
namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeightAndRollTurnsTheView) {
    EXPECT_TRUE(isNear(camera->worldToScreen({5, 10, 0}), {100, 200, 10}));
    EXPECT_TRUE(isNear(camera->viewportToWorld({0, 0, 4}), {-5, -10, -6}));
    // Ten pixels make a unit, so x = 60 is one unit right of the centre at 50. The ray starts on
    // the near plane, 0.3 ahead of the camera.
    const Ray ray = camera->screenRay({60, 100});
    EXPECT_TRUE(isNear(ray.origin, {1, 0, -9.7f}));
    EXPECT_TRUE(isNear(ray.direction, Vec3::forward()));

    camera->node().turned(90).scaled(3);
    // After the roll, the view's up is world -x, so ten units that way is the top edge. The scale
    // changes nothing.
    EXPECT_TRUE(isNear(camera->worldToViewport({-10, 0, 0}), {0.5f, 1, 10}));
}

TEST_F(CameraTest, OverheadPerspectiveShowsXRightAndZUpAndDrawsWhereItSays) {
    camera->setPerspective(90).node().at({0, 10, 0}).turned({90, 0, 0});
    // At 90 degrees the half height equals the depth, 10, and the half width is 5, which puts this
    // point in the upper right corner.
    EXPECT_TRUE(isNear(camera->worldToViewport({5, 0, 10}), {1, 1, 10}));
    EXPECT_TRUE(isNear(camera->screenToWorld({0, 100, 4}), {-2, 6, 0}));
    const Ray ray = camera->viewportRay({0.5f, 1});
    EXPECT_TRUE(isNear(ray.origin, {0, 9.7f, 0.3f}));
    EXPECT_TRUE(isNear(ray.direction, Vec3(0, -1, 1).normalized()));

    addSquare(makeNode("Square").at({3, 0, 6}).turned({90, 0, 0}), Color::red());
    draw();
    EXPECT_TRUE(looksLike(picture.at(80, 160), Color::red()));
    // The mirror image of the square's place, so a flipped x would fail here.
    EXPECT_TRUE(looksLike(picture.at(20, 160), Color::white()));
}

TEST_F(CameraTest, MainPrefersTheTagThenTheNewestAndNeverATextureCamera) {
    const Ref<Camera> second = makeNode("Second").add<Camera>();
    // Newer than second, yet passed over because it has a target.
    makeNode("Painter").add<Camera>()->setTarget(std::make_shared<RenderTexture>(4, 4));
    EXPECT_EQ(Camera::main(), second);
    camera->node().tagged(Camera::kMainTag);
    EXPECT_EQ(Camera::main(), camera);
    camera->setEnabled(false);
    second->node().setActive(false);
    // Only the texture camera is still active, and it does not count.
    EXPECT_FALSE(Camera::main());
}

TEST_F(CameraTest, MasksChooseWhatEachCameraDrawsAndALaterOneDrawsOnTop) {
    constexpr Layer kFront{3};
    addSquare(makeNode("Front").onLayer(kFront), Color::red()).setOrder(-5);
    addSquare(makeNode("Back").scaled(2), Color::blue());
    camera->setLayerMask(~LayerMask(kFront));
    makeNode("Top")
        .at({0, 0, -10})
        .add<Camera>()
        ->setOrthographic(10)
        .setLayerMask(kFront)
        .setClears(false)
        .setOrder(1);
    draw();
    EXPECT_TRUE(looksLike(seenAt({0, 0}), Color::red()));
    EXPECT_TRUE(looksLike(seenAt({1.5f, 0}), Color::blue()));
}

TEST_F(CameraTest, VisibilityChangesAreRaisedOnceWithoutDrawing) {
    Node& node = makeNode("Square");
    std::vector<bool> changes;
    addSquare(node, Color::red()).visibilityChanged().listen([&](bool visible) {
        changes.push_back(visible);
    });
    // The view ends at x = 5. At 5.9 part of the square still shows, at 6.5 none does, and 7
    // raises nothing new.
    for (const float x : {0.0f, 5.9f, 6.5f, 7.0f, 0.0f}) {
        node.at({x, 0, 0});
        runFrames();
    }
    node.setActive(false);
    runFrames();
    EXPECT_EQ(changes, (std::vector{true, false, true, false}));
}

}  // namespace
}  // namespace brenvale
