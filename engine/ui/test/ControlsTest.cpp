/*
 * Drives a slider, a scroll view and a text field through simulated input and checks what they
 * report and where their parts end up. The slider test builds its own track, while the other two
 * fixtures hold a ready control.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/test/UiTest.h"

namespace brenvale {
namespace {

using SliderTest = UiTest;

TEST_F(SliderTest, FollowsOneFingerInWholeSteps) {
    UiRect& track = box({500, 200}, {600, 100});
    track.add<Image>();
    UiRect& handle = track.child("Handle").pin(Anchor::kLeft, {}, {80, 80});
    Slider& slider = track.add<Slider>()->setRange(30, 60).setWholeNumbers().setHandle(handle);
    std::vector<float> changes;
    int releases = 0;
    slider.onChange.bind([&](float value) { changes.push_back(value); });
    slider.onRelease.bind([&] { ++releases; });

    // The track spans x from 200 to 800, so 505 is just past the middle; the value rounds to 45,
    // and the handle sits at 500.
    down({505, 200});
    down({700, 200}, 1);
    up(1);
    EXPECT_TRUE(isNear(handle.node().position(), {500, 200}));
    // Far past the right end, so the value stops at 60. Neither the second finger nor the silent
    // 40 adds a change.
    move({1000, 900});
    slider.setValueSilently(40);
    EXPECT_EQ(changes, (std::vector<float>{45, 60}));
    EXPECT_EQ(releases, 0);
    // Hiding the slider while it is held must still lead to one release, not none or two.
    track.node().setActive(false);
    up();
    EXPECT_EQ(releases, 1);
}

class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        UiRect& list = canvas->rect().child("List");
        UiRect& content = list.child("Content").alongTop(1920 + 10000);
        content.add<Image>();
        content.add<Button>()->onClick.bind([this] { ++clicks; });
        view = list.add<ScrollView>(content);
    }

    // The normalized position is 1 at the top, so 0.97 reads as 300 scrolled.
    float scrolled() const { return (1 - view->normalizedPosition()) * 10000; }
    static void swipe(float fromY, float step) {
        down({500, fromY});
        for (float i = 1; i <= 11; ++i) move({500, fromY + step * i});
    }

    Ref<ScrollView> view;
    int clicks = 0;
};

TEST_F(ScrollViewTest, AFlingCoastsToRestAndNeverClicks) {
    swipe(300, 30);
    // The finger travels 11 * 30 = 330, but the list is expected to follow for only 300 of that.
    EXPECT_NEAR(scrolled(), 300, 0.1f);
    up();
    runSeconds(4);
    const float rest = scrolled();
    EXPECT_GT(rest, 800);
    runFrames();
    EXPECT_EQ(scrolled(), rest);
    EXPECT_EQ(clicks, 0);
    tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AnEndStretchesAndSpringsBack) {
    swipe(1500, -60);
    // The finger pulls 660 beyond the start, and the list must give way by less than 400.
    EXPECT_LT(scrolled(), -100);
    EXPECT_GT(scrolled(), -400);
    up();
    runSeconds(1.5);
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    EXPECT_EQ(view->velocity(), 0);
}

TEST_F(ScrollViewTest, TheThumbSpansTheVisibleShareAndStaysOnItsTrack) {
    // The track is 1192 high and the view shows 1920 of 11920, so the thumb takes 192 and has 1000
    // left to travel.
    UiRect& thumb = box({1000, 596}, {20, 1192}).child("Thumb");
    view->setThumb(thumb);
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        view->setNormalizedPosition(position);
        runFrames();
        EXPECT_NEAR(thumb.screenBounds().y, position * 1000, 0.1f);
        EXPECT_NEAR(thumb.size().y, 192, 0.1f);
    }
    swipe(1500, -60);
    EXPECT_NEAR(thumb.screenBounds().yMax(), 1192, 0.1f);
    EXPECT_LT(thumb.size().y, 185);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndStopsAtTheEnd) {
    InputQueue::mouseMove({500, 500});
    InputQueue::wheel({0, -2});
    runSeconds(1);
    EXPECT_GT(scrolled(), 200);
    InputQueue::wheel({0, 50});
    runSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.01f);
}

class TextFieldTest : public UiTest {
protected:
    static void type(std::string_view text) {
        InputQueue::type(text);
        runFrames();
    }

    Ref<TextField> field = box({500, 500}, {600, 300}).add<TextField>();
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaretUpToTheLimit) {
    std::string reported;
    field->setLimit(6).onChange.bind([&](const std::string& text) { reported = text; });
    tap({500, 500});
    // The first backspace has nothing to remove, the second takes out the whole ù, and the limit
    // of 6, which counts the line break, drops two of the four è.
    type("\bpiù\bù\nèèèè");
    EXPECT_EQ(field->text(), "più\nèè");
    InputQueue::keyDown(Key::Left);
    runFrames();
    // The caret stands between the two è, so the first of them gives way to the exclamation mark.
    type("\b!");
    // A tap near the upper left corner puts the caret at the start, where a backspace removes
    // nothing.
    tap({210, 610});
    type("\b");
    EXPECT_EQ(reported, "più\n!è");
    EXPECT_FALSE(field->placeholder().isEnabled());
    field->setText("");
    EXPECT_TRUE(field->placeholder().isEnabled());
}

TEST_F(TextFieldTest, TakesTypingOnlyWhileItHasTheFocus) {
    type("a");
    tap({500, 500});
    EXPECT_TRUE(Input::textEntry());
    type("b");
    tap({50, 50});
    type("c");
    EXPECT_EQ(field->text(), "b");
    tap({500, 500});
    field->node().setActive(false);
    EXPECT_FALSE(Input::textEntry());
}

}  // namespace

}  // namespace brenvale
