/*
 * Puts the movement components on bare nodes, runs whole frames and checks where the nodes end up.
 * A component is added and set up first and takes effect only when `runFrames` runs, so moving a
 * node before or after that call changes what the component sees as its start. Expected positions
 * are worked out by hand from the starting poses.
 */
#include "VelmoFramework/Scripts/motion/AncoraAiBordi.h"
#include "VelmoFramework/Scripts/motion/AttivaSePlatform.h"
#include "VelmoFramework/Scripts/motion/BloccaRotazione.h"
#include "VelmoFramework/Scripts/motion/DisattivaSePlatform.h"
#include "VelmoFramework/Scripts/motion/LimitaPosizione.h"
#include "VelmoFramework/Scripts/motion/LookAt.h"
#include "VelmoFramework/Scripts/motion/Righello.h"
#include "VelmoFramework/Scripts/motion/SbloccaFPS.h"
#include "VelmoFramework/Scripts/motion/Segui.h"
#include "VelmoFramework/Scripts/motion/SeguiCatena.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

// GoogleTest builds the fixture anew for each test, so both nodes start fresh and nothing a test
// does to them reaches the next one.
class BehaviourTest : public WorldTest {
protected:
    Ref<Node> target = makeNode("Target");
    Ref<Node> node = makeNode("Subject");
};

TEST_F(BehaviourTest, AFollowerKeepsItsOffsetEasesAndHidesWithItsTarget) {
    const Ref<SpriteRenderer> sprite = node->at({1, 1, 0}).add<SpriteRenderer>();
    const Ref<Segui> segui = node->add<Segui>();
    segui->target = target;
    segui->bloccaAssi.y = true;
    segui->copiaRotazione = true;
    // This frame must run while the target is still at the origin: it fixes the offset at (1, 1,
    // 0). The move to (5, 5, 5) then gives (6, 6, 5), and the locked y axis keeps its old 1.
    runFrames();
    target->at({5, 5, 5}).turned(30);
    runFrames();
    EXPECT_TRUE(isNear(node->position(), {6, 1, 5}));
    EXPECT_EQ(node->rotation(), target->rotation());

    segui->velocitaFollow = 10;
    target->moveBy({6, 0, 0}).hidden();
    runFrames();
    // The goal is now x 12 and the node stands at 6. One frame closes 1 of the gap of 6, which
    // fits a factor of 10 over a frame of 1/60 s.
    EXPECT_NEAR(node->position().x, 7, 1e-4);
    EXPECT_FALSE(sprite->isEnabled());
    target->setActive(true);
    runFrames();
    EXPECT_TRUE(sprite->isEnabled());
}

TEST_F(BehaviourTest, AShadowLeavesItsParentAndDiesWithItsTarget) {
    const Ref<Segui> shadow = target->child("Shadow").at({0, -1, 0}).add<Segui>();
    shadow->target = target;
    shadow->isShadow = true;
    runFrames();
    target->at({3, 0, 0}).turned(90);
    runFrames();
    EXPECT_FALSE(shadow->node().parent());
    // As a child, the shadow would have had its offset of -1 in y swung round to the x axis by the
    // quarter turn. Detached, it keeps the offset in world axes.
    EXPECT_TRUE(isNear(shadow->node().position(), {3, -1, 0}));
    target->destroy();
    runFrames(2);
    EXPECT_FALSE(shadow);
}

TEST_F(BehaviourTest, WithoutATargetNothingMoves) {
    node->at({1, 2, 3}).add<Segui>();
    node->add<SeguiCatena>();
    node->add<LookAt>()->guardaCamera = true;
    node->add<AncoraAiBordi>()->left = true;
    node->add<Righello>();
    // A shadow without a target removes its own node, which is why the `target` handle reads false
    // at the end.
    target->add<Segui>()->isShadow = true;
    runFrames(2);
    EXPECT_EQ(node->position(), Vec3(1, 2, 3));
    EXPECT_FALSE(target);
}

TEST_F(BehaviourTest, AChainLinkClosesOnAPointShortOfItsTarget) {
    node->at({4, 0, 0}).add<SeguiCatena>()->target = target;
    runFrames();
    EXPECT_TRUE(isNear(node->position(), {3, 0, 0}));
}

TEST_F(BehaviourTest, LookAtPointsTheChosenAxis) {
    const Ref<LookAt> look = node->add<LookAt>();
    look->target = target->at({0, 3, 4}).turned({0, 90, 0});
    runFrames();
    // The target is 5 away, so the direction is (0, 3, 4) / 5.
    EXPECT_TRUE(isNear(node->forward(), {0, 0.6F, 0.8F}));
    look->asseLocalUp = Asse::X;
    look->z = look->invertiAsse = true;
    runFrames();
    // With `z` set the depth of 4 is dropped, which leaves straight up, and `invertiAsse` turns
    // that into down.
    EXPECT_TRUE(isNear(node->right(), Vec3::down()));
    look->asseLocalUp = Asse::Y;
    look->allineaAsseTarget = true;
    runFrames();
    // The target's position has x 0, so a result along x can come only from its rotation: the
    // quarter turn about y laid its z axis along x. The inversion from the step before is still
    // on.
    EXPECT_TRUE(isNear(node->up(), Vec3::left()));
}

TEST_F(BehaviourTest, LocksAndLimitsUndoWhatTheParentDoes) {
    Node& child = node->child("Child").turned(10);
    child.add<BloccaRotazione>();
    const Ref<LimitaPosizione> limit = child.add<LimitaPosizione>();
    // The limits cross on purpose. World x 9 is cut to 2 and then raised to 3, so the minimum has
    // the last word; y is cut to the untouched limit of 0, and z has no limit.
    limit->limitaMassimaX = limit->limitaMinimaX = limit->limitaMassimaY = true;
    limit->limiteMassimoX = 2;
    limit->limiteMinimoX = 3;
    runFrames();
    node->at({9, 9, 9}).turned(90);
    runFrames();
    EXPECT_NEAR(child.euler().z, 10, 0.01);
    EXPECT_TRUE(isNear(child.position(), {3, 0, 9}));
}

TEST_F(BehaviourTest, AnAnchorFindsTheCameraOfItsOwnTreeAndAddsItsOffsetOnce) {
    Ref<AncoraAiBordi> anchor;
    build([&](Node& root) {
        anchor = root.child("Score").at({1, 0, 0}).add<AncoraAiBordi>();
        // With both edges chosen, the lower one wins: the camera's half height of 5 gives y -5,
        // plus 1 makes -4. Adding the offset again in each of the three frames would have taken x
        // to 2.5 instead of 1.5.
        anchor->up = anchor->down = anchor->onUpdate = true;
        anchor->offset = {0.5F, 1, 2};
        root.child("Camera").at({0, 0, -10}).add<Camera>()->setOrthographic(5);
    });
    runFrames(3);
    EXPECT_TRUE(isNear(anchor->node().position(), {1.5F, -4, 2}));
}

TEST_F(BehaviourTest, TheRulerMakesItsPointsAndRoundsItsText) {
    const Ref<Righello> ruler = node->scaled(3).add<Righello>();
    ruler->Inizializza();
    ruler->modificatore = 1.173F;
    runFrames();
    // A length of 2 times 1.173 is 2.346, shown with two decimals. The node's scale of 3 does not
    // enter into it.
    EXPECT_EQ(ruler->testoMisura(), "2.35");
}

TEST_F(BehaviourTest, PlatformSwitchesAndTheFrameRateActAfterStart) {
    Application::device().platform = Platform::Android;
    node->add<AttivaSePlatform>()->attivaSe = Platform::Android;
    node->add<DisattivaSePlatform>();
    node->add<SbloccaFPS>()->maxFPS = 144;
    target->add<AttivaSePlatform>();
    runFrames(3);
    EXPECT_FALSE(target->isActive());
    // The frame rate is still unchanged after three frames and must be set by the eighth, so the
    // two frame counts bracket the moment it is applied.
    EXPECT_NE(Application::targetFrameRate(), 144);
    runFrames(5);
    EXPECT_EQ(Application::targetFrameRate(), 144);
}

TEST_F(BehaviourTest, AnAnchorPrefersTheCameraOfItsOwnTreeToAnOlderOne) {
    // This camera exists before the tree does. Picking it would put the anchor at y 50 instead of
    // 5.
    makeNode("Menu").at({0, 0, -10}).add<Camera>()->setOrthographic(50);
    const Node& root = build([](Node& tree) {
        tree.child("Camera").at({0, 0, -10}).add<Camera>()->setOrthographic(5);
        tree.child("Palm").at({1, 0}).add<AncoraAiBordi>()->up = true;
    });
    runFrames();
    EXPECT_TRUE(isNear(root.find("Palm")->position(), {1, 5}));
}

}  // namespace
}  // namespace brenvale
