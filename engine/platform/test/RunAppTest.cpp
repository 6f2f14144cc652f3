/*
 * Runs the whole app inside the test process and judges it by its exit code, its standard error
 * and the files it leaves. Each test hands a routine to the fixture, which starts it on a node
 * during setup; the routine then acts as the player by pushing SDL events and waiting for frames.
 * SDL's drivers are chosen through environment variables, which must be set before the run begins.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/audio/AudioPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/runApp.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/services/Application.h"
#include "engine/services/Files.h"
#include "engine/services/Preferences.h"
#include "engine/services/ScratchFolder.h"
#include "tests/support/testTone.h"

namespace brenvale {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Director : Component {};

// SDL copies the event into its queue, so the address of this parameter need not outlive the call.
void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushWindowEvent(Uint8 change) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
}

/// The real main loop, on SDL's drivers for no display and no sound card.
class RunAppTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a driver that one test overrides is set
    // back here for the next.
    RunAppTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none-at-all", 1);
        setenv("BRENVALE_DATA_DIR", data_.path().c_str(), 1);
    }

    /// Runs the app with `script` as its only routine; returns the exit code.
    int run(Routine script) {
        const char* arguments[] = {"brenvale", "--size", "400x200"};
        testing::internal::CaptureStderr();
        // Capturing by reference is enough, since runApp calls the lambda and returns before these
        // locals end.
        const int code = runApp(
            3, arguments, [&] { makeNode("Director").add<Director>()->startRoutine(std::move(script)); });
        errors_ = testing::internal::GetCapturedStderr();
        return code;
    }

    ScratchFolder data_;
    std::string errors_;
};

Routine clickAndClose() {
    // The window is 400x200, but the picture is at most 3:4, so it is 200 * 3 / 4 = 150 wide.
    EXPECT_EQ(Screen::size(), Vec2(150, 200));
    // The picture starts at (400 - 150) / 2 = 125, so x becomes 135 - 125 = 10. SDL counts y from
    // the top, so it becomes 200 - 20 = 180.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 20}});
    // The click waits in SDL's queue until the loop reads it for the next frame.
    co_await nextFrame();
    EXPECT_TRUE(Input::mouseWentDown());
    EXPECT_NEAR(Input::mousePosition().x, 10, 0.01);
    EXPECT_NEAR(Input::mousePosition().y, 180, 0.01);
    Preferences::setInt("clicked", 1);
    push({.type = SDL_QUIT});
}

TEST_F(RunAppTest, RunsSilentWithNoSoundCardAndKeepsThePreferencesOnClosing) {
    EXPECT_EQ(run(clickAndClose()), 0) << errors_;
    EXPECT_THAT(errors_, HasSubstr("No sound card"));
    EXPECT_THAT(Files::read(data_.path() + "/preferences.json").value_or(""), HasSubstr("clicked"));
}

/// The sound card opens after the first picture.
Routine closeAfterAFrame() {
    co_await nextFrame();
    push({.type = SDL_QUIT});
}

// The one warning says it all; the sound library's own lines would only alarm.
TEST_F(RunAppTest, ASoundCardThatCannotOpenIsOneLine) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "no-such-card", 1);
    EXPECT_EQ(run(closeAfterAFrame()), 0) << errors_;
    // The fixture's constructor does not reset this variable, so it would leak into later tests.
    unsetenv("ALSA_CARD");
    EXPECT_THAT(errors_, HasSubstr("No sound card"));
    EXPECT_THAT(errors_, testing::Not(HasSubstr("ALSA lib")));
}

Routine minimiseForAWhile() {
    makeNode("Hum").add<AudioPlayer>(testTone(1))->play();
    co_await nextFrame();
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Written by the other thread. It is declared before the thread, so it is destroyed only after
    // the jthread has joined.
    std::atomic<bool> restored = false;
    const std::jthread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Set before the event is pushed, so a frame that the event lets through finds it true.
        restored = true;
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    co_await nextFrame();
    EXPECT_TRUE(restored) << "a frame ran while the window was minimised";
    Application::quit();
}

TEST_F(RunAppTest, StandsStillWhileMinimised) {
    // SDL's dummy driver opens as a working card that makes no sound, hence no warning is expected
    // below.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(run(minimiseForAWhile()), 0) << errors_;
    EXPECT_THAT(errors_, testing::Not(HasSubstr("No sound card")));
}

Routine useALostPicture() {
    makeNode("Camera").add<Camera>();
    makeNode("Ghost").add<SpriteRenderer>(Sprite("no-such-folder/ghost"));
    // Leaves time for the sprite to be drawn. Should nothing fail, the routine quits by itself and
    // the exit code 0 fails the test instead of hanging it.
    co_await seconds(1);
    Application::quit();
}

TEST_F(RunAppTest, ContentThatTurnsOutToBeMissingIsOneLineAndAFailure) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(run(useALostPicture()), 1);
    // The expression must match the whole text, so a second line of output would fail the test.
    EXPECT_THAT(errors_, MatchesRegex("brenvale: Game content is missing[^\n]*\n"));
}

TEST_F(RunAppTest, NoDisplayOrNoGraphicsIsOneLineAndAFailure) {
    // The first name is no SDL driver, so there is no display; the second opens but offers no
    // OpenGL.
    for (const char* driver : {"none-at-all", "dummy"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_EQ(run({}), 1);
        EXPECT_THAT(errors_, MatchesRegex("brenvale: [^\n]*(display|OpenGL)[^\n]*\n"));
    }
}

}  // namespace
}  // namespace brenvale
