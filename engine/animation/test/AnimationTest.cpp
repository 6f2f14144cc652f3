/*
 * Tests ClipPlayer and StateMachine by running frames and then reading the arm's position or the
 * machine's state. The arm rests at x = 10. One clip slides it 2 along x in a second, and the
 * other holds it 4 up and counts a cue at the start of each loop of half a second, so the expected
 * values follow from those numbers and the time run.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateMachine.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

struct Animation : WorldTest {
    Node& root = makeNode("Root");
    Node& arm = root.child("Arm").at({10, 0});
    int cues = 0;

    Clip slide() { return Clip("Slide", 1).move(arm, {{0, {0, 0}}, {1, {2, 0}}}, Ease::Linear); }
    Clip raised() {
        return Clip("Raised", 0.5F).looping().move(arm, {{0, {0, 4}}}).event(0, [this] { ++cues; });
    }
};

TEST_F(Animation, AClipAskedForEveryFrameRunsOnAndHoldsItsLastPose) {
    ClipPlayer& player = root.add<ClipPlayer>()->add(slide());
    for (int frame = 0; frame < 30; ++frame) {
        player.play("Slide");
        runFrames();
    }
    // Half way along the slide, 10 + 2 * 0.5: asking for the clip before each frame has not
    // restarted it.
    EXPECT_TRUE(isNear(arm.position(), {11, 0}));
    runSeconds(1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(isNear(arm.position(), {12, 0}));
}

TEST_F(Animation, AClipAtSpeedZeroIsPosedByItsTimeUpToItsVeryEnd) {
    ClipPlayer& player = root.add<ClipPlayer>()->add(slide());
    player.setClipSpeed("Slide", 0);
    player.play();
    // The full length comes first, because a player that stopped there would never pose the second
    // time.
    for (const float time : {1.F, 0.25F}) {
        player.setNormalizedTime("Slide", time);
        runFrames(2);
        EXPECT_TRUE(isNear(arm.position(), {10 + 2 * time, 0}));
    }
}

TEST_F(Animation, ACrossFadeReturnsUnanimatedChannelsToRest) {
    ClipPlayer& player = root.add<ClipPlayer>()->add(raised()).add(Clip("Rest", 1).looping());
    player.play();
    runSeconds(1.2);
    // The cue ran at 0, 0.5 and 1 s.
    EXPECT_EQ(cues, 3);
    player.crossFade("Rest", 0.5F);
    runSeconds(0.25);
    // Half of the fade has passed, so the offset of 4 counts at weight 0.5 and adds 2.
    EXPECT_TRUE(isNear(arm.position(), {10, 2}, 1e-3F));
    runSeconds(1);
    EXPECT_TRUE(isNear(arm.position(), {10, 0}));
}

TEST_F(Animation, ATriggerWaitsToBeUsedAndHidingResetsTheMachine) {
    StateMachine& machine = root.add<StateMachine>()->state(Clip("Idle", 1)).state(raised()).state(slide());
    machine.transition("Idle", "Raised").when("Ready");
    machine.transition("Raised", "Slide").on("Go");
    machine.transition("Slide", "Raised").atEnd();

    machine.setTrigger("Go");
    runFrames(5);
    EXPECT_EQ(machine.currentState(), "Idle");
    machine.setBool("Ready", true);
    runFrames(5);
    // The trigger was set in Idle, where nothing could use it. It was still set on reaching Raised
    // and took the machine straight on.
    EXPECT_EQ(machine.currentState(), "Slide");
    // Longer than the slide's one second, so that the transition at its end opens.
    runSeconds(1.5);
    EXPECT_EQ(machine.currentState(), "Raised");

    root.setActive(false);
    root.setActive(true);
    runFrames(5);
    // Had the flag from before survived the hiding, the machine would have moved on to Raised
    // again.
    EXPECT_EQ(machine.currentState(), "Idle");
    EXPECT_TRUE(isNear(arm.position(), {10, 0}));
}

TEST_F(Animation, AParameterThatNoTransitionReadsIsWarnedAboutOnceAndChangesNothing) {
    StateMachine& machine = root.add<StateMachine>()->state(Clip("Idle", 1)).state(slide());
    machine.transition("Idle", "Slide").when("Ready").on("Go");

    machine.setBool("Ready", true);
    EXPECT_FALSE(machine.getBool("Go"));
    EXPECT_EQ(takeWarnings(), 0);

    machine.setTrigger("Goo");
    machine.setBool("Goo", true);
    // Names are matched by case, so this one counts as undeclared.
    EXPECT_FALSE(machine.getBool("ready"));
    runFrames(5);
    EXPECT_EQ(machine.currentState(), "Idle");
    EXPECT_EQ(takeWarnings("'Goo'"), 1);
    EXPECT_EQ(takeWarnings("'ready'"), 1);
    EXPECT_EQ(takeWarnings(), 0);
}

TEST_F(Animation, AClipStartsFromATimeSetBeforehandAndOtherwiseFromItsStart) {
    ClipPlayer& player = root.add<ClipPlayer>()->add(slide()).add(raised());
    player.setClipSpeed("Slide", -1);
    player.setNormalizedTime("Slide", 1);
    player.play("Slide");
    runSeconds(0.25);
    // Running backwards from 1 for 0.25 s leaves the time at 0.75, which is 1.5 along the slide.
    EXPECT_TRUE(isNear(arm.position(), {11.5F, 0}));

    player.play("Raised");
    // Raised took over without a fade, which brought Slide to weight 0 and rewound it, so the time
    // set earlier no longer holds.
    player.play("Slide");
    EXPECT_EQ(player.normalizedTime("Slide"), 0);
}

}  // namespace
}  // namespace brenvale
