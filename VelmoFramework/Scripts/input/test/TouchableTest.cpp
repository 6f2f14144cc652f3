/*
 * Tests how Touchable turns fingers, the mouse and virtual touches into records and events, then
 * how two touches make a gesture, and last how ToccoVirtuale presses objects from code. A
 * touchable keeps a record even for a touch that is not over it, so listaTocchi and numeroTocchi()
 * can differ. Most tests compare the string of event names, in which order and repetition matter.
 * The others look at the records, which can be held and read after the touch has ended.
 */
#include "VelmoFramework/Scripts/input/ToccoVirtuale.h"
#include "VelmoFramework/Scripts/input/test/TouchTest.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace brenvale {
namespace {

using TouchableTest = TouchTest;

TEST_F(TouchableTest, TapsPairUpOnlyWhenCloseInPlaceAndTime) {
    hear(pad()->eventiTocco.onKeep, "keep");
    const auto tap = [&](Vec2 point) {
        down(1, point);
        EXPECT_EQ(heard(), "enter press keep");
        up(1);
        return heard();
    };
    EXPECT_EQ(tap({0, 0}), "release tap");
    EXPECT_EQ(tap({0.2f, 0}), "release double");
    // Only 0.2 from the tap before, but that one completed a double tap and cannot start another
    // pair.
    EXPECT_EQ(tap({0, 0}), "release tap");
    // A whole unit away from the tap before, so too far to pair.
    EXPECT_EQ(tap({1, 0}), "release tap");
    // The same place again, but now too late.
    runSeconds(0.55);
    EXPECT_EQ(tap({1, 0}), "release tap");
}

TEST_F(TouchableTest, AHoldIsOneLongPressInRealTime) {
    pad();
    // Game time stands still, so a hold that still ripens is being measured in real time.
    Time::setScale(0);
    down(1, {0, 0});
    runFrames(25);
    EXPECT_EQ(heard(), "enter press");
    runFrames(60);
    up(1);
    // One long press however long the finger stays, and no tap on lifting after it.
    EXPECT_EQ(heard(), "long release");
}

TEST_F(TouchableTest, ADragOffTheObjectLeavesTheWorldPointBehindAndEndsInASwipe) {
    const auto touchable = pad({0, 0, 3});
    down(1, {0.5f, 0});
    const ToccoRef tocco = touchable->listaTocchi.at(0);
    // The object's centre minus the touched point: 0 - 0.5 in world units. On the screen the 50
    // pixels are given as a fraction of its 1000, hence -0.05.
    EXPECT_TRUE(isNear(tocco->offsetToccoInizialeWorld, {-0.5f, 0, 0}));
    EXPECT_TRUE(isNear(tocco->offsetToccoInizialeScreen, {-0.05f, 0, 3}));
    move(1, {1.5f, 0});
    runFrames();
    EXPECT_EQ(heard(), "enter press begin drag");
    // One unit in the first frame and none in the second average to 0.5.
    EXPECT_TRUE(isNear(tocco->deltaPosizioneWorldSmooth, {0.5f, 0, 0}));

    // The pad ends at x 2, so the finger leaves it here and the world point stays at the last hit,
    // 1.5.
    move(1, {4, 0});
    up(1);
    EXPECT_EQ(heard(), "exit drag swipe release");
    EXPECT_TRUE(tocco->isDistrutto);
    EXPECT_TRUE(isNear(tocco->posizioneWorld, {1.5f, 0, 3}));
    EXPECT_TRUE(isNear(tocco->direzioneSwipeWorld, {1, 0, 0}));
    // The screen swipe follows the finger all the way, 350 of 1000 pixels from 0.5 to 4, while the
    // world swipe stops with the last hit: 1.5 - 0.5 = 1.
    EXPECT_TRUE(isNear(tocco->direzioneSwipeScreen, {0.35f, 0, 0}));
}

TEST_F(TouchableTest, AFingerThatSlidesOnPressesOnlyWhenEnteringCounts) {
    const auto touchable = pad();
    for (const bool counts : {false, true}) {
        touchable->onEnterContaComePremuto = counts;
        // Lands outside the pad, whose edge is at x 2, and slides on later.
        down(1, {4, 0});
        runSeconds(0.35);
        move(1, {0, 0});
        up(1);
        // Even when entering counts as pressed, no press event is heard; the drag and the release
        // are what show it.
        EXPECT_EQ(heard(), counts ? "enter begin drag release" : "enter");
    }
}

TEST_F(TouchableTest, RunTimeListenersAloneHearThePressButNotTheRelease) {
    // Built by hand, because pad() would bind listeners to both events and there would be no
    // run-time listener on its own.
    Node& node = makeNode("Pad");
    node.add<BoxCollider2D>();
    const auto touchable = touchableOn(node);
    int presses = 0;
    touchable->eventiTocco.onPress.listen([&] { ++presses; });
    touchable->eventiTocco.onRelease.listen([] { ADD_FAILURE(); });
    down(1, {0, 0});
    up(1);
    EXPECT_EQ(presses, 1);
}

TEST_F(TouchableTest, TwoPlayersKeepTheirOwnFingersAndAThirdIsRefusedForGood) {
    const auto low = pad({0, -3});
    const auto high = pad({0, 3});
    ToccoRef owner;
    Vec3 followed;
    high->eventiTocco.onPress.bind([&](const Tocco& tocco) { owner = tocco; });
    high->eventiTocco.onKeep.bind([&](const Tocco& tocco) {
        // Keeping the record from the press and comparing it here is how a handler follows its own
        // finger among several.
        if (owner == tocco) followed = tocco.posizioneWorld;
    });
    down(1, {0, -3});
    down(2, {0, 3});
    // Both pads already hold fingers 1 and 2, so this one is turned away. It is not taken in later
    // either, though finger 1 leaves a slot free while it is still down.
    down(3, {1, 3});
    up(1);
    move(2, {-1, 3});
    EXPECT_TRUE(isNear(followed, {-1, 3, 0}));
    EXPECT_EQ(high->listaTocchi.size(), 1U);
    EXPECT_EQ(low->listaTocchi.size(), 1U);
    // The record left on the lower pad is finger 2's, which is not pressing it.
    EXPECT_EQ(low->numeroTocchi(), 0);
}

TEST_F(TouchableTest, FingersShutOutMousePressesButNotItsLift) {
    const auto touchable = pad();
    InputQueue::mouseMove(pixel({0, 0}));
    InputQueue::mouseDown();
    runFrames();
    EXPECT_TRUE(touchable->TrovaToccoConFingerId(-1));
    // Raised so that the limit on touches cannot be what refuses the second mouse press.
    touchable->tocchiMassimiConsentiti = 5;
    // Off the pad, so it adds no event of its own, but its presence is enough to shut out new
    // mouse presses.
    down(1, {4, 4});
    InputQueue::mouseUp();
    InputQueue::mouseDown(MouseButton::Right);
    runFrames(2);
    EXPECT_EQ(heard(), "enter press release tap");
    EXPECT_EQ(touchable->listaTocchi.size(), 1U);
}

TEST_F(TouchableTest, VirtualOnlyRefusesNewFingersWhileHeldOnesStillLift) {
    const auto touchable = pad();
    down(1, {0, 0});
    touchable->permettiSoloTocchiVirtuali = true;
    down(2, {1, 1});
    up(1);
    EXPECT_EQ(heard(), "enter press release tap");
    EXPECT_TRUE(touchable->listaTocchi.empty());
    // Virtual touches count down from -11, apart from the mouse's -1. The third request finds both
    // slots taken and gets an empty reference.
    EXPECT_EQ(touchable->CreaToccoVirtuale({0, 0, 0}, true)->fingerId, -11);
    EXPECT_EQ(touchable->CreaToccoVirtuale({0, 0, 0}, true)->fingerId, -12);
    EXPECT_FALSE(touchable->CreaToccoVirtuale({0, 0, 0}, true));
}

TEST_F(TouchableTest, APressThatHidesTheObjectLeavesNoRecord) {
    const auto touchable = pad();
    touchable->eventiTocco.onPress.bind(touchable->node(), &Node::setActive, false);
    // Queued without a frame of its own, so both fingers land together; once one press has hidden
    // the node, the other must not leave a record behind.
    InputQueue::fingerDown(2, pixel({1, 0}));
    down(1, {0, 0});
    EXPECT_EQ(heard(), "enter press cancel");
    EXPECT_TRUE(touchable->listaTocchi.empty());
}

TEST_F(TouchableTest, ARecordEndsOnceWhateverItsHandlersDo) {
    const auto touchable = pad();
    EventiTocco& events = touchable->eventiTocco;
    // The handlers end the very touches that are being reported, so each ending calls back into
    // itself; one cancel must still be the only one heard.
    events.onCancel.bind(touchable, &Touchable::CancellaTuttiTocchi);
    events.onRelease.bind(touchable, &Touchable::DistruggiTuttiTocchi);
    events.onBeginDrag.bind(touchable, &Touchable::CancellaTuttiTocchi);
    down(1, {0, 0});
    move(1, {1, 0});
    up(1);
    EXPECT_EQ(heard(), "enter press begin cancel");

    events.onRelease.bind(touchable->node(), &Node::destroy);
    down(1, {0, 0});
    const ToccoRef kept = touchable->listaTocchi.at(0);
    up(1);
    // The release handler destroys the node, yet the tap that follows it is still delivered. The
    // kept record outlives its touchable and then returns an empty reference to it.
    EXPECT_EQ(heard(), "enter press release tap");
    EXPECT_FALSE(kept->GetTouchable());
}

TEST_F(TouchableTest, PollingInPhysicsStepsLosesNoTouchAtAnyFrameRate) {
    pad()->runOnFixedUpdate = true;
    // A very short and a fairly long frame, so that frames and physics steps do not pair up. The
    // press and the lift are queued together and must still make a full tap. The 0.7 seconds also
    // keep the second round from becoming a double tap.
    for (const double frame : {1.0 / 240, 1.0 / 20}) {
        InputQueue::fingerDown(1, pixel({0, 0}));
        InputQueue::fingerUp(1);
        runSeconds(0.7, frame);
        EXPECT_EQ(heard(), "enter press release tap") << frame;
    }
}

TEST_F(TouchableTest, TheInterfaceBlocksOnlySolidObjects) {
    makeNode("Canvas").add<Canvas>()->rect().child("Cover").add<Graphic>();
    const auto flat = pad();
    Node& box = makeNode("Box");
    box.add<BoxCollider3D>();
    const auto solid = touchableOn(box);
    down(1, {0.25f, 0});
    EXPECT_EQ(flat->numeroTocchi(), 1);
    // The cover stops the touch for the 3D box but not for the 2D pad at the same spot.
    EXPECT_EQ(solid->numeroTocchi(), 0);
    solid->canPassThroughUI = true;
    runFrames();
    EXPECT_TRUE(isNear(solid->listaTocchi.at(0)->posizioneWorld, {0.25f, 0, -0.5f}, 0.01f));
}

// Starts each test with two fingers already down, one above the other and 2 units apart. The table
// fills the whole view, so no finger can slide off it and disturb the gesture.
class GestureTest : public TouchTest {
public:
    GestureTest() {
        Node& node = makeNode("Table");
        node.add<BoxCollider2D>(Vec2{10, 10});
        table = touchableOn(node);
        EventiGesture& events = table->eventiGestures;
        hear(events.onGestureBegin, "begin")
            .hear(events.onGestureEnd, "end")
            .hear(events.onGestureCancel, "abort");
        hear(events.onPinchBegin, "pinch").hear(events.onPanBegin, "pan").hear(events.onRotateBegin, "turn");
        hear(events.onPinchChanged, "pinching").hear(events.onPanChanged, "panning");
        hear(events.onRotateChanged, "turning");
        down(1, {0, 1});
        down(2, {0, -1});
    }

    Ref<Touchable> table;
};

TEST_F(GestureTest, EachKindBeginsPastItsThresholdAndThenReportsChanges) {
    move(1, {0.1f, 1});
    EXPECT_EQ(heard(), "begin");
    // The line between the fingers goes from (0, 2) to (2, 2): longer, its middle shifted by
    // nearly a unit and turned clockwise from 90 to 45 degrees, so all three kinds begin at once.
    move(1, {2, 1});
    EXPECT_EQ(heard(), "pinch pan turn");
    EXPECT_NEAR(table->gestureAttiva->rotazione, -45, 0.01);
    // With the fingers at rest no kind reports a change.
    runFrames();
    EXPECT_EQ(heard(), "");
    move(1, {3, 1});
    up(2);
    EXPECT_EQ(heard(), "pinching panning turning end");
}

TEST_F(GestureTest, OneAtATimeKeepsTheFirstKind) {
    table->permettiSoloUnGestureAllaVolta = true;
    move(1, {2, 1});
    move(1, {3, 1});
    // All three thresholds are passed in the same move; the pinch wins, and the others stay silent
    // for the rest of the gesture.
    EXPECT_EQ(heard(), "begin pinch pinching");
}

TEST_F(GestureTest, DisablingEndsItBetweenTheTwoCancels) {
    hear(table->eventiTocco.onCancel, "cancel");
    table->setEnabled(false);
    // Cancelling the first touch leaves too few for a gesture, so it ends before the second touch
    // is cancelled. It counts as an end and not as an abort.
    EXPECT_EQ(heard(), "begin cancel end cancel");
}

class ToccoVirtualeTest : public TouchTest {
public:
    Ref<ToccoVirtuale> finger = makeNode("Finger").add<ToccoVirtuale>();
};

TEST_F(ToccoVirtualeTest, PressesAtOnceAndDragsLikeAFinger) {
    const auto near = pad({0, 3});
    const auto far = pad({0, -3});
    finger->SetPosizione({0, 3, 0});
    finger->Press();
    // A second press without a release in between does nothing.
    finger->Press();
    EXPECT_EQ(heard(), "enter press");
    // The far pad holds a record too, though it is not pressed; the release must clear both.
    EXPECT_EQ(far->listaTocchi.size(), 1U);
    finger->SetPosizione({1, 3, 0});
    runSeconds(0.4);
    EXPECT_TRUE(isNear(near->listaTocchi.at(0)->posizioneWorld, {1, 3, 0}));
    finger->Release();
    EXPECT_EQ(heard(), "begin drag release");
    EXPECT_TRUE(far->listaTocchi.empty());
}

TEST_F(ToccoVirtualeTest, PressesNoControlThatIsSwitchedOff) {
    const auto off = pad();
    off->setEnabled(false);
    const auto hidden = pad({0, 9});
    finger->specificaTouchable = true;
    finger->listaTouchable.lista = {off, hidden};
    hidden->node().setActive(false);
    finger->Press();
    EXPECT_EQ(heard(), "");
    EXPECT_TRUE(off->listaTocchi.empty());
    EXPECT_TRUE(hidden->listaTocchi.empty());
    // The failed press still has to be released before the finger can press again.
    finger->Release();
    off->setEnabled(true);
    finger->Press();
    EXPECT_EQ(heard(), "enter press");
}

TEST_F(ToccoVirtualeTest, DoubleTapsAndIgnoresTapsMeanwhile) {
    pad();
    finger->DoubleTap();
    runSeconds(0.15);
    // Falls in the middle of the double tap and must be ignored, which leaves exactly two taps.
    finger->Tap();
    runSeconds(0.5);
    EXPECT_EQ(heard(), "enter press release tap enter press release double");
    EXPECT_FALSE(finger->isTapping);
}

TEST_F(ToccoVirtualeTest, SkipsRecordsThatTheirOwnersDropped) {
    const auto cancelled = pad();
    const auto destroyed = pad({0, 9});
    finger->Press();
    cancelled->CancellaTuttiTocchi();
    // One record was cancelled by its touchable and the other lost its touchable altogether, so
    // the release has nothing left to end and must pass over both.
    destroyed->node().destroy();
    runFrames(2);
    finger->Release();
    EXPECT_EQ(heard(), "enter press cancel cancel");
}

TEST_F(ToccoVirtualeTest, DestroyingItWhilePressedFreesTheSlot) {
    const auto target = pad();
    finger->Press();
    finger->node().destroy();
    runFrames();
    EXPECT_EQ(heard(), "enter press cancel");
    EXPECT_TRUE(target->listaTocchi.empty());
}

TEST_F(ToccoVirtualeTest, HidingItInTheMiddleOfATapLeavesNothingStuck) {
    pad();
    finger->Tap();
    finger->node().setActive(false);
    finger->node().setActive(true);
    // Were the first tap still marked as running, this one would be ignored; a full tap proves
    // that hiding reset it.
    finger->Tap();
    runSeconds(0.2);
    EXPECT_EQ(heard(), "enter press cancel enter press release tap");
}

}  // namespace
}  // namespace brenvale
