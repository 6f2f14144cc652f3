/*
 * Checks how routines wait, nest, fail and end with their owner. The routines write into the
 * shared trace, and their "begin", "resumed" and "end" marks show how far each one got and whether
 * it was unwound.
 */
#include "engine/scene/test/Probe.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

struct Owner : Component {};

struct Routines : Traced, WorldTest {
    Ref<Owner> owner = makeNode("Owner").add<Owner>();
    bool open = false;

    Routine waitFor(Wait wait) {
        // Runs however the routine is left, so "end" without "resumed" means that it was stopped
        // at its wait.
        const ScopeExit unwind([this] { trace += "end "; });
        trace += "begin ";
        co_await wait;
        trace += "resumed ";
    }

    Routine outer() {
        co_await waitFor(seconds(1));
        co_await until([this] { return open; });
        trace += "opened ";
    }

    Routine hideSelf() {
        owner->node().setActive(false);
        co_await waitFor(nextFrame());
    }

    Routine follow(RoutineHandle other) {
        co_await other;
        trace += "followed ";
    }

    static Routine useDead() {
        co_await nextFrame();
        Ref<Node>()->destroy();
    }

    Routine callFailing() {
        co_await useDead();
        trace += "went on ";
    }
};

TEST_F(Routines, WaitsCountTheirOwnKindOfTime) {
    Time::setScale(0.5F);
    const RoutineHandle real = owner->startRoutine(waitFor(realSeconds(0.1F)));
    const RoutineHandle scaled = owner->startRoutine(waitFor(seconds(0.1F)));
    runFrames(5);
    // A tenth of a second of real time is over with the sixth frame. At half scale the same span
    // of scaled time takes twelve.
    EXPECT_TRUE(real.isRunning());
    runFrames(1);
    EXPECT_FALSE(real.isRunning());
    runFrames(5);
    EXPECT_TRUE(scaled.isRunning());
    runFrames(1);
    EXPECT_FALSE(scaled.isRunning());
}

TEST_F(Routines, AOneFrameWaitNeverResumesInItsOwnFrame) {
    std::string hooks;
    const Ref<Probe> probe = makeNode("Probe").add<Probe>(&hooks, "p");
    probe->react = [&](std::string_view hook) {
        if (hook == "first") owner->startRoutine(waitFor(nextFrame()));
    };
    runFrames();
    EXPECT_EQ(takeTrace(), "begin ");
    // The probe only started the routine. It belongs to the owner and must outlive the probe.
    probe->destroy();
    runFrames();
    EXPECT_EQ(takeTrace(), "resumed end ");
}

TEST_F(Routines, NestedRoutinesConditionsAndHandlesCanBeAwaited) {
    owner->startRoutine(follow(owner->startRoutine(outer())));
    runSeconds(2);
    // The outer routine now waits on its condition, and the follower on the outer one.
    EXPECT_EQ(takeTrace(), "begin resumed end ");
    open = true;
    runFrames();
    EXPECT_EQ(takeTrace(), "opened followed ");
}

TEST_F(Routines, TheyEndWithTheirOwnerButNotWhenItIsOnlyDisabled) {
    const RoutineHandle handle = owner->startRoutine(outer());
    owner->setEnabled(false);
    EXPECT_TRUE(handle.isRunning());
    owner->node().setActive(false);
    // Hiding the node unwinds the nested wait at once, with no frame in between.
    EXPECT_EQ(takeTrace(), "begin end ");
    // Stopping a routine that has already ended must do no harm.
    handle.stop();

    owner->node().setActive(true);
    owner->startRoutine(outer());
    owner->destroy();
    runSeconds(2);
    EXPECT_EQ(takeTrace(), "begin end ");
}

TEST_F(Routines, OneThatHidesItsOwnNodeRunsOnToItsNextWait) {
    owner->startRoutine(hideSelf());
    runFrames(2);
    // The nested routine still begins after the node is hidden, but is unwound at its wait and
    // never resumes.
    EXPECT_EQ(takeTrace(), "begin end ");
}

TEST_F(Routines, AFailureEndsTheWholeChainWithOneErrorLine) {
    owner->startRoutine(callFailing());
    runFrames(3);
    EXPECT_EQ(takeErrors("Owner"), 1);
    // The error passes through the awaiting routine too, so "went on" is never written.
    EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace brenvale
