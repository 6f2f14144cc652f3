/*
 * Drives the two draggers with queued input and checks where the ball ends up. The camera turns
 * world points into the pixels that the queue takes, and frames must run between one input and the
 * next for the dragger to act on it.
 */
#include "engine/input/InputQueue.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "games/air-hockey/MultiDragRigidbody2DNuovo.h"
#include "games/air-hockey/NewDragRigidbody.h"
#include "tests/support/WorldTest.h"

namespace brenvale::air_hockey {
namespace {

struct Draggers : WorldTest {
    Ref<Camera> camera = makeNode("Camera").at({0, 0, -10}).add<Camera>();
    Node& ball = makeNode("Ball");

    Vec2 pixelAt(Vec2 point) const { return camera->worldToScreen(point).xy(); }
};

TEST_F(Draggers, AFingerPullsA2DBodyAndLeavesItsDragAsItWas) {
    // The drag is given a value of its own so that the last check can tell whether it was put back
    // on release.
    const Ref<Body2D> body = ball.add<Body2D>()->setGravityScale(0).setDrag(0.25F);
    ball.add<CircleCollider2D>();
    makeNode("Dragger").add<MultiDragRigidbody2DNuovo>()->layerMask = LayerMask::all();
    InputQueue::fingerDown(1, pixelAt({}));
    runFrames(2);
    InputQueue::fingerMove(1, pixelAt({2, 1}));
    runSeconds(3);
    EXPECT_TRUE(isNear(ball.position(), {2, 1}, 0.3F));
    InputQueue::fingerUp(1);
    runFrames(2);
    EXPECT_EQ(body->drag(), 0.25F);
}

TEST_F(Draggers, TheMouseCarriesA3DBody) {
    ball.add<Body3D>()->setGravityScale(0);
    ball.add<SphereCollider3D>();
    camera->node().add<NewDragRigidbody>();
    InputQueue::mouseMove(pixelAt({}));
    InputQueue::mouseDown();
    // Lets the press take hold of the ball before the mouse moves away.
    runFrames(2);
    InputQueue::mouseMove(pixelAt({2, 1}));
    runSeconds(2);
    EXPECT_TRUE(isNear(ball.position(), {2, 1}, 0.05F));
}

}  // namespace

}  // namespace brenvale::air_hockey
