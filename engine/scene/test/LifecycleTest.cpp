/*
 * Pins down the order of component hooks and what may change while they run, then copying, scene
 * loading and the clock. Most tests build a small tree of probes, run frames and compare the
 * shared trace; takeTrace empties it, so each comparison covers only what happened since the last
 * one.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/test/Probe.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

struct Lifecycle : Traced, WorldTest {
    Ref<Probe> a;
    Ref<Probe> b;

    Node& buildPair() {
        return build([this](Node& root) {
            // The child is filled before the root, so the root coming first in the trace is due to
            // the tree and not to the order of adding.
            b = root.child("B").add<Probe>(&trace, "b");
            a = root.add<Probe>(&trace, "a");
            EXPECT_EQ(trace, "") << "a tree is dormant while it is built";
        });
    }
};

struct EarlyProbe : Probe {
    using Probe::Probe;
    bool runsEarly() const override { return true; }
};

TEST_F(Lifecycle, HooksRunInOrderWithTheRootFirst) {
    Node& root = buildPair();
    EXPECT_EQ(takeTrace(), "a.create b.create a.enable b.enable ");
    runFrames();
    EXPECT_EQ(takeTrace(), "a.first b.first a.physics b.physics a.frame b.frame a.late b.late ");

    root.destroy();
    root.destroy();
    // Destroying only dooms the tree, so b can still be reached until the frame runs. The repeated
    // call must not add a second set of hooks.
    EXPECT_TRUE(b);
    runFrames();
    EXPECT_TRUE(trace.ends_with("b.late a.disable b.disable a.destroy b.destroy ")) << trace;
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(Lifecycle, TheFirstFrameWaitsWhileDisabledAndComesOnce) {
    buildPair();
    a->setEnabled(false);
    b->node().setActive(false);
    takeTrace();
    runFrames();
    EXPECT_EQ(takeTrace(), "");

    a->setEnabled(true);
    a->setEnabled(false);
    a->setEnabled(true);
    runFrames();
    // Enabling and disabling report at once, but the first frame waits for a frame to run. b stays
    // silent because its node is still inactive.
    EXPECT_EQ(takeTrace(), "a.enable a.disable a.enable a.first a.physics a.frame a.late ");
}

TEST_F(Lifecycle, EarlyComponentsStepBeforeOlderOnes) {
    makeNode("A").add<Probe>(&trace, "a");
    makeNode("E").add<EarlyProbe>(&trace, "e");
    runFrames();
    EXPECT_TRUE(trace.ends_with("e.physics a.physics e.frame a.frame e.late a.late ")) << trace;
}

TEST_F(Lifecycle, AHookMayHideItsOwnTreeWhileItIsBeingActivated) {
    Node& root = buildPair();
    root.setActive(false);
    a->react = [&](std::string_view hook) {
        if (hook == "enable") root.setActive(false);
    };
    takeTrace();
    root.setActive(true);
    // The root is hidden again from inside a's own hook, before the activation gets to b, so b
    // must see neither an enable nor a disable.
    EXPECT_EQ(takeTrace(), "a.enable a.disable ");
}

TEST_F(Lifecycle, AStepMayAddHideAndDestroyMidWalk) {
    Node& root = buildPair();
    runFrames();
    a->react = [&](std::string_view hook) {
        if (hook != "frame") return;
        b->node().setActive(false);
        root.child("C").add<Probe>(&trace, "c");
        a->destroy();
    };
    takeTrace();
    runFrames();
    // b is hidden before its turn and so has no frame step. c wakes at once and gets its first
    // frame and late step in this frame, but no frame step. a still has its late step, because its
    // destruction waits for the end of the frame.
    EXPECT_EQ(
        takeTrace(),
        "a.physics b.physics a.frame b.disable c.create c.enable c.first a.late c.late a.disable a.destroy ");
    EXPECT_FALSE(root.get<Probe>());
}

TEST_F(Lifecycle, ADeadReferenceIsLoggedWithItsUserAndTheFrameGoesOn) {
    buildPair();
    const Ref<Node> gone = makeNode("Gone");
    gone->destroy();
    runFrames();
    // A reference that went by slot alone would now reach this node instead of failing.
    makeNode("Takes the freed slot");
    a->react = [gone](std::string_view hook) {
        if (hook == "frame") gone->setActive(true);
    };
    takeTrace();
    runFrames();
    EXPECT_EQ(takeErrors("Probe on \"Test\""), 1);
    // The failure ends only that one hook: b still gets its frame step and a its late step.
    EXPECT_TRUE(trace.ends_with("b.frame a.late b.late "));
}

TEST_F(Lifecycle, QuittingIsAnnouncedBeforeAnythingIsDisabled) {
    buildPair();
    takeTrace();
    restartWorld();
    EXPECT_EQ(takeTrace(), "a.quit b.quit a.disable b.disable a.destroy b.destroy ");
}

TEST_F(Lifecycle, ACopyRunsTheTreeAgainAndInheritsTheTemplatesState) {
    Node& model = build([this](Node& root) { root.child("Part").add<Probe>(&trace, "p"); });
    model.scaled(2).hidden();
    takeTrace();
    Node& copy = model.copy({1, 2, 3}, Quat::identity());
    // The copy is hidden like its model, so its hooks wait until it is activated.
    EXPECT_EQ(takeTrace(), "");
    copy.setActive(true);
    EXPECT_EQ(takeTrace(), "p.create p.enable ");
    EXPECT_NE(copy.find("Part"), model.find("Part"));
    // The copy keeps the scale of 2 and takes the new place: 1 * 2 + 1 = 3, 0 * 2 + 2 = 2 and 0 *
    // 2 + 3 = 3.
    EXPECT_TRUE(isNear(copy.find("Part")->toWorld({1, 0, 0}), {3, 2, 3}));

    EXPECT_FALSE(instantiateResource("No/Such"));
    EXPECT_EQ(takeErrors("No/Such"), 1);
}

TEST_F(Lifecycle, AHeldLoadWaitsAndThenSparesOnlyKeptNodes) {
    world().scenes().define("Next", [](Scene& scene) { scene.child("New"); });
    const Ref<Node> old = makeNode("Old");
    makeNode("Keeper").child("Kept").keepAcrossScenes();

    const auto load = world().scenes().loadAsync("Next");
    load->allowActivation = false;
    runFrames(5);
    // Held back, the load stops at 0.9 and the old scene stays.
    EXPECT_FLOAT_EQ(load->progress, 0.9F);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    runFrames();
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(old);
    EXPECT_TRUE(world().findNode("New"));
    EXPECT_TRUE(world().findNode("Kept"));
}

TEST_F(Lifecycle, JitteryFramesHoldOneStepEachAndAStallIsCapped) {
    Clock clock;
    // These 600 frames add up to 200 * 0.0158 + 400 * 0.0175 = 10.16 seconds, about 16.9 ms each,
    // and every one must still hold exactly one step.
    for (int frame = 0; frame < 600; ++frame)
        ASSERT_EQ(clock.beginFrame(frame % 3 == 0 ? 0.0158 : 0.0175), 1);
    EXPECT_EQ(clock.beginFrame(5), 6);
    // A scale of zero stops the physics steps while real time goes on.
    clock.scale = 0;
    EXPECT_EQ(clock.beginFrame(kFrame), 0);
    EXPECT_GT(clock.realDelta, 0);
}

TEST_F(Lifecycle, ARootKeptWhileItsSceneIsBuiltStillWakes) {
    world().scenes().define("Next", [](Scene& scene) { scene.child("Manager").keepAcrossScenes(); });
    world().scenes().load("Next");
    runFrames();
    // findNode looks only at active nodes unless told otherwise, so finding the manager shows that
    // it woke.
    EXPECT_TRUE(world().findNode("Manager"));
}

}  // namespace
}  // namespace brenvale
