/*
 * Sends hand-made SDL events through SDL's own queue, translates them with one fixed window layout
 * and checks what `Input` reports after a frame. The expected positions follow from that layout:
 * scale to device pixels, flip y so that it grows upwards, then subtract the picture's origin.
 */
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/internal/SdlInput.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

/// A window of 1000 x 400 points on a display of double density: a picture of 600 x 800 between two bars.
const WindowLayout kLayout{
    .windowPoints = {1000, 400}, .surfacePixels = {2000, 800}, .pictureOrigin = {700, 0}};

// Mouse events come in points: (500, 100) doubles to (1000, 200), flips to (1000, 600) in a
// surface 800 high, and lies at (300, 600) in the picture.
class SdlInputTest : public WorldTest {
protected:
    SdlInputTest() {
        // SDL's event queue has to be running before anything is pushed. Quitting after each test
        // discards what is left in it.
        SDL_Init(SDL_INIT_EVENTS);
        // Has to agree with the layout: 700 + 600 + 700 pixels make up the surface's width of
        // 2000.
        Screen::setSize(600, 800);
    }
    ~SdlInputTest() override { SDL_Quit(); }

    static void runFrameWith(std::initializer_list<SDL_Event> events) {
        // The loop copies each event because a list's elements are const and SDL takes a pointer
        // to a mutable one.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        // Empties the queue before the frame runs, so that all the events fall into the same
        // frame.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) SdlInput::translate(event, kLayout);
        runFrames();
    }
};

// SDL gives touches as shares of the window from its upper left, not in points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event keyDown(SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

TEST_F(SdlInputTest, TwoFingersAtOnceLandInPicturePixelsAndEndWhenTheFocusGoes) {
    // Across, 0.5 * 2000 - 700 = 300 and 0.375 * 2000 - 700 = 50. Down, 0.25 is 200 pixels from
    // the top, hence 600 from the bottom, and 1 is the bottom itself.
    runFrameWith({finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 72, 0.375f, 1)});
    ASSERT_EQ(Input::fingerCount(), 2);
    EXPECT_EQ(Input::finger(0)->position, Vec2(300, 600));
    EXPECT_EQ(Input::finger(1)->position, Vec2(50, 0));

    runFrameWith({finger(SDL_FINGERMOTION, 72, 0.625f, 0.5f), finger(SDL_FINGERUP, 71, 0.5f, 0.25f)});
    EXPECT_EQ(Input::finger(0)->phase, FingerPhase::Ended);
    EXPECT_EQ(Input::finger(1)->position, Vec2(550, 400));

    // Only the second finger is still down. Losing the focus cancels it, which is distinct from an
    // ordinary end.
    runFrameWith({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_EQ(Input::finger(1)->phase, FingerPhase::Cancelled);
}

TEST_F(SdlInputTest, APressOnASideBarIsIgnoredAndADragStopsAtThePicturesEdge) {
    // The click lands at pixel 200 and the touch at 1800, both outside the picture's 700 to 1300.
    runFrameWith(
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100), finger(SDL_FINGERDOWN, 1, 0.9f, 0.5f)});
    EXPECT_FALSE(Input::mouseHeld());
    EXPECT_EQ(Input::fingerCount(), 0);

    runFrameWith({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 100)});
    EXPECT_TRUE(Input::mouseWentDown(MouseButton::Right));
    EXPECT_EQ(Input::mousePosition(), Vec2(300, 600));

    // The release counts although it lies outside. It would fall at (1280, 900) in the picture and
    // is held to (600, 800).
    runFrameWith({button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 990, -50)});
    EXPECT_TRUE(Input::mouseWentUp(MouseButton::Right));
    EXPECT_EQ(Input::mousePosition(), Vec2(600, 800));
}

TEST_F(SdlInputTest, TheBackKeyIsEscapeAndOnlyEditingKeysRepeat) {
    runFrameWith({keyDown(SDLK_AC_BACK)});
    EXPECT_TRUE(Input::keyWentDown(Key::Escape));

    // The repeated back key leaves Escape held without a second press, while each backspace,
    // repeated or not, adds a character. Typed text and editing keys share one string in order of
    // arrival.
    runFrameWith({keyDown(SDLK_AC_BACK, 1),
                  {.text = {.type = SDL_TEXTINPUT, .text = "è"}},
                  keyDown(SDLK_BACKSPACE),
                  keyDown(SDLK_BACKSPACE, 1),
                  keyDown(SDLK_RETURN),
                  {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}}});
    EXPECT_FALSE(Input::keyWentDown(Key::Escape));
    EXPECT_TRUE(Input::keyHeld(Key::Escape));
    EXPECT_EQ(Input::typedText(), "è\b\b\n");
    EXPECT_EQ(Input::wheel(), Vec2(0, -2));

    // Text and wheel movement last for a single frame.
    runFrames();
    EXPECT_EQ(Input::typedText(), "");
    EXPECT_EQ(Input::wheel(), Vec2());
}

}  // namespace
}  // namespace brenvale
