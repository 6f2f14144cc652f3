/*
 * Feeds finger and mouse input through the queue and checks which node hears of it, in which
 * order, and when a press counts as a click. Recorder writes one word for each callback, so a
 * whole gesture can be compared as a single string. The later tests ask the event system directly
 * which node lies under a point, or count a button's clicks. Input takes effect when frames run,
 * so each step queues its input and then lets a frame pass before anything is checked.
 */
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/test/UiTest.h"

namespace brenvale {
namespace {

using EventSystemTest = UiTest;

struct Recorder : Component, PressHandler, HoverHandler, DragHandler {
    void onPointerDown(const PointerEvent& pointer) override {
        log += "down ";
        // Holds on to the event itself, so a test can see later moves of the same finger through
        // it.
        kept = pointer.share();
    }
    void onPointerUp(const PointerEvent&) override { log += "up "; }
    void onPointerClick(const PointerEvent&) override { log += "click "; }
    void onPointerEnter(const PointerEvent&) override { log += "enter "; }
    void onPointerExit(const PointerEvent&) override { log += "exit "; }
    void onBeginDrag(const PointerEvent&) override { log += "begin "; }
    void onDrag(const PointerEvent&) override { log += "drag "; }
    void onEndDrag(const PointerEvent&) override { log += "end "; }

    std::string log;
    std::shared_ptr<const PointerEvent> kept;
};

Ref<Recorder> recorderOn(UiRect& rect) {
    // The graphic is on a child and the handlers on its parent, so the logs also show that events
    // climb from the node that was hit.
    rect.child("Face").add<Image>();
    return rect.add<Recorder>();
}

TEST_F(EventSystemTest, FingersAreIndependentAndStayWithTheNodeTheyPressed) {
    const Ref<Recorder> left = recorderOn(box({200, 200}));
    const Ref<Recorder> right = recorderOn(box({800, 200}));
    down({200, 200}, 0);
    down({800, 200}, 1);
    // Five pixels are too few to start a drag, so the right box still gets its click.
    move({805, 200}, 1);
    // The box ends at y = 300, so this leaves it and starts a drag: the left log has an exit and
    // no click, yet the drag and the release still reach it.
    move({200, 900}, 0);
    EXPECT_FALSE(EventSystem::current().isPointerOverUi(0));
    up(1);
    // The lifted finger still counts as over the box where it was released.
    EXPECT_TRUE(EventSystem::current().isPointerOverUi(1));
    // The press was at {200, 200}; the kept event has followed the finger since.
    EXPECT_TRUE(isNear(left->kept->position, {200, 900}));
    up(0);
    EXPECT_EQ(left->log, "enter down exit begin drag up end ");
    EXPECT_EQ(right->log, "enter down up click exit ");
}

TEST_F(EventSystemTest, TheMouseClicksAndAPressEndedByLosingTheFocusDoesNot) {
    const Ref<Recorder> recorder = recorderOn(box({200, 200}));
    down({200, 200});
    InputQueue::releaseAll();
    runFrames();
    EXPECT_EQ(std::exchange(recorder->log, ""), "enter down exit up ");

    // Unlike a finger, the mouse stays where it is when its button goes up, so no exit follows the
    // click and the next press logs no second enter.
    InputQueue::mouseMove({200, 200});
    InputQueue::mouseDown();
    InputQueue::mouseUp();
    runFrames(3);
    EXPECT_EQ(std::exchange(recorder->log, ""), "enter down up click ");

    InputQueue::mouseDown();
    runFrames();
    InputQueue::releaseAll();
    runFrames();
    EXPECT_EQ(recorder->log, "down exit up ");
}

TEST_F(EventSystemTest, TheTopmostGraphicThatBlocksGetsThePointer) {
    const auto top = [] { return EventSystem::current().nodeAt({200, 200}); };
    const Ref<Canvas> front = makeNode("Front").add<Canvas>(5);
    const Ref<Node> cover = front->rect().child("Cover").add<Graphic>()->node();
    const Ref<Node> lower = box({200, 200}).add<Image>()->node();
    UiRect& window = box({400, 200});
    // The window spans x from 300 to 500, and the negative inset widens this child by 300 on each
    // side, from 0 to 800, so it covers x = 200 although its parent does not.
    const Ref<Node> upper = window.child("Wide").fill(-300).add<Image>()->node();
    EXPECT_EQ(top(), cover);
    front->setEnabled(false);
    EXPECT_EQ(top(), upper);

    // The tested point is outside the window, so the mask cuts the wide child away there, for
    // pointers as for the eye.
    const Ref<RectMask> mask = window.add<RectMask>();
    EXPECT_EQ(top(), lower);
    mask->setEnabled(false);
    // Full transparency alone does not let pointers through; that takes the switch below.
    const Ref<AlphaGroup> group = window.add<AlphaGroup>(0.0f);
    EXPECT_EQ(top(), upper);
    group->setBlocksPointers(false);
    EXPECT_EQ(top(), lower);
    // A disabled canvas on the node itself takes its graphic out of the search.
    lower->add<Canvas>()->setEnabled(false);
    EXPECT_FALSE(top());
}

TEST_F(EventSystemTest, AButtonNeedsInteractionAndAReleaseOnItself) {
    int clicks = 0;
    UiRect& rect = box({200, 200});
    rect.add<Image>();
    rect.add<Button>()->onClick.bind([&] { ++clicks; });
    tap({200, 200});
    EXPECT_EQ(clicks, 1);

    // From here on no gesture may count: a release elsewhere, a tap while a group above the button
    // forbids interaction, and a press whose button is destroyed before the finger lifts.
    down({200, 200});
    move({900, 200});
    up();
    const Ref<AlphaGroup> group = canvas->node().add<AlphaGroup>()->setInteractable(false);
    tap({200, 200});
    group->setInteractable(true);
    down({200, 200});
    rect.node().destroy();
    runFrames();
    up();
    EXPECT_EQ(clicks, 1);
}

}  // namespace

}  // namespace brenvale
