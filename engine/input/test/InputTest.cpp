/*
 * Queues raw input through `InputQueue`, runs frames of a test world and checks what `Input` then
 * reports to frames and to physics steps. Queued events show only once a frame has run, so each
 * expectation follows a run of frames. Fingers and clicks are condensed into short strings, which
 * makes one comparison cover ids, phases and their order.
 */
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

using InputTest = WorldTest;

/// Like "0B 1M": each finger's id and the initial of its phase.
std::string fingersSeen() {
    std::string seen;
    for (const Finger& finger : Input::fingers()) {
        if (!seen.empty()) seen += ' ';
        // The phase's number picks the letter, so the literal must keep the order of the
        // enumerators; 0 gives B.
        seen += std::to_string(finger.id) + "BMSEC"[static_cast<int>(finger.phase)];
    }
    return seen;
}

std::string nextFingers() {
    WorldTest::runFrames();
    return fingersSeen();
}

/// Writes B and E for every beginning and end that a physics step sees.
struct StepWatcher : Component {
    std::string fingers;
    std::string mouse;

    // A finger that is merely held adds nothing, so the strings grow only when something begins or
    // ends.
    void onPhysicsStep() override {
        for (const Finger& finger : Input::fingers())
            fingers += finger.began() ? "B" : finger.ended() ? "E" : "";
        mouse += Input::mouseWentDown() ? "B" : Input::mouseWentUp() ? "E" : "";
    }
};

void tapAndClick() {
    InputQueue::fingerDown(1, {5, 5});
    InputQueue::fingerUp(1);
    InputQueue::mouseDown();
    InputQueue::mouseUp();
}

TEST_F(InputTest, FingersKeepSmallIdsThroughTheirPhases) {
    InputQueue::fingerDown(9001, {10, 20});
    InputQueue::fingerDown(-7, {30, 40});
    EXPECT_EQ(fingersSeen(), "");
    EXPECT_EQ(nextFingers(), "0B 1B");

    // From (30, 40) to (35, 38) is a delta of (5, -2). The other finger had no event and turns
    // stationary.
    InputQueue::fingerMove(-7, {35, 38});
    EXPECT_EQ(nextFingers(), "0S 1M");
    EXPECT_EQ(Input::finger(1)->delta, Vec2(5, -2));

    InputQueue::fingerUp(9001);
    // Id 0 is still taken by the finger that ends in this frame, so the new one gets 2. A frame
    // later 0 is free again, and its new owner comes last because the list is in order of arrival.
    InputQueue::fingerDown(3, {0, 0});
    EXPECT_EQ(nextFingers(), "0E 1S 2B");
    InputQueue::fingerDown(4, {0, 0});
    EXPECT_EQ(nextFingers(), "1S 2S 0B");

    InputQueue::releaseAll();
    EXPECT_EQ(nextFingers(), "1C 2C 0C");
    EXPECT_EQ(nextFingers(), "");
}

TEST_F(InputTest, AFlickWithinOneFrameBeginsWhereItLandedAndEndsInTheNext) {
    InputQueue::fingerDown(1, {10, 10});
    InputQueue::fingerMove(1, {90, 10});
    InputQueue::fingerUp(1);
    EXPECT_EQ(nextFingers(), "0B");
    EXPECT_EQ(Input::finger(0)->position, Vec2(10, 10));
    EXPECT_EQ(nextFingers(), "0E");
    EXPECT_EQ(Input::finger(0)->position, Vec2(90, 10));
}

TEST_F(InputTest, ClicksWithinOneFrameFollowEachOtherAtTheirOwnPlaces) {
    for (const float x : {10.f, 20.f}) {
        InputQueue::mouseMove({x, 0});
        InputQueue::mouseDown();
        InputQueue::mouseUp();
    }
    // This move must wait behind both clicks. If it overtook them, they would be reported at 30
    // instead of at 10 and 20.
    InputQueue::mouseMove({30, 0});
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        runFrames();
        seen += Input::mouseWentDown() ? " down" : Input::mouseWentUp() ? " up" : " idle";
        seen += std::to_string(static_cast<int>(Input::mousePosition().x));
    }
    EXPECT_EQ(seen, " down10 up10 down20 up20 idle30");
}

TEST_F(InputTest, EachBeginningAndEndReachesExactlyOnePhysicsStepAtAnyFrameRate) {
    for (const double rate : {20.0, 60.0, 144.0, 500.0}) {
        // A new watcher for each rate starts with empty strings. Frames last 50 ms at the lowest
        // rate and 2 ms at the highest.
        const Ref<StepWatcher> watcher = makeNode("Watcher").add<StepWatcher>();
        for (int tap = 0; tap < 3; ++tap) {
            tapAndClick();
            runSeconds(0.2, 1 / rate);
        }
        // A beginning seen by two steps would double a letter, and a missed one would drop it.
        EXPECT_EQ(watcher->fingers, "BEBEBE") << rate;
        EXPECT_EQ(watcher->mouse, "BEBEBE") << rate;
    }
}

TEST_F(InputTest, TapsWhileTimeStandsStillAreNotReplayedButAHeldFingerStillEnds) {
    const Ref<StepWatcher> watcher = makeNode("Watcher").add<StepWatcher>();
    InputQueue::fingerDown(5, {0, 0});
    runFrames();
    Time::setScale(0);
    // Finger 5 was seen before time stopped, so its end must still arrive. The tap and click that
    // follow start and finish while it stands still, and leave no trace.
    InputQueue::fingerUp(5);
    tapAndClick();
    runSeconds(2);
    Time::setScale(1);
    runSeconds(0.2);
    EXPECT_EQ(watcher->fingers, "BE");
    EXPECT_EQ(watcher->mouse, "");
}

TEST_F(InputTest, ASystemOlderThanTheInputStillSeesThisFramesSnapshot) {
    struct EarlyReader : System {
        std::string seen;
        void beginFrame() override { seen = fingersSeen(); }
    };
    // Asked for before this test first touches the queue, since the case needs a reader older than
    // the input. The reference lets the string be read after the frame has filled it.
    const auto& reader = world().system<EarlyReader>();
    InputQueue::fingerDown(1, {0, 0});
    EXPECT_EQ(nextFingers(), "0B");
    EXPECT_EQ(reader.seen, "0B");
}

}  // namespace
}  // namespace brenvale
