/*
 * Tests the on-screen joysticks with real finger events and with a bot. The fixture starts a small
 * match with one stick for red and one for blue, the latter with twice the usual travel. Finger
 * tests press, drag and lift at world points, then read the stick's place and direction. Bot tests
 * go through StickHolder, which holds a stick in whatever direction the test last set.
 */
#include "app/content/kit/screenJoystick.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"
#include "tools/driver/bots/Bot.h"

namespace brenvale {
namespace {

struct StickHolder : Bot {
    Ref<JoystickMobile> stick;
    Vec2 direction;

    Routine play() override {
        // The loop does not end by itself and asks for the stick again each frame. So a new
        // direction takes effect without a restart, and a stick that was switched off is taken up
        // again once it is back.
        while (true) {
            holdStick(*stick, direction);
            co_await nextFrame();
        }
    }
};

struct ScreenJoystick : MatchTest {
    Ref<JoystickMobile> red;
    Ref<JoystickMobile> blue;

    void SetUp() override {
        start({{.id = "sticks"}, [this](Node& root) {
                   root.add<ControllerLivello>();
                   camera2D(root, {9, 16}, Palette::kIce);
                   red = screenJoystick(root, Giocatore::ROSSO);
                   blue = screenJoystick(root, Giocatore::BLU, StickPlace::Right, 2 * kStickTravel);
               }});
    }

    static Vec2 onScreen(Vec3 worldPoint) { return Camera::main()->worldToScreen(worldPoint).xy(); }

    Ref<StickHolder> holder(Ref<JoystickMobile> stick, Giocatore side) {
        const Ref<StickHolder> bot = makeNode("Bot").add<StickHolder>();
        // The stick is set before the bot joins, since play() uses it right away.
        bot->stick = stick;
        bot->join(side, 1);
        return bot;
    }
};

TEST_F(ScreenJoystick, EachStickComesToItsThumbSteersFromThereAndGoesAtTheLift) {
    const Vec2 home = stickOnScreen(*red);
    EXPECT_TRUE(isNear(home, Vec2{445, 95}, 1.F));
    // Blue's home is red's turned half round the screen: 445 + 95 = 540 and 95 + 865 = 960. Both
    // players thus find it at the same hand.
    EXPECT_TRUE(isNear(stickOnScreen(*blue), Vec2{95, 865}, 1.F));
    EXPECT_FALSE(red->graficaJoystick->isActive());

    // Both thumbs go down together under different keys, so the sticks must keep their fingers
    // apart.
    fingerDown(1, {-2, -4});
    fingerDown(2, {2, 4});
    wait(0.2);
    EXPECT_TRUE(red->graficaJoystick->isActive());
    EXPECT_TRUE(isNear(stickOnScreen(*red), onScreen({-2, -4}), 1.F));
    EXPECT_TRUE(isNear(stickWorldPoint(*red), Vec3{-2, -4, 0}, 0.02F));
    // The stick has moved under the thumb, so a touch away from home does not steer until the
    // thumb drags.
    EXPECT_EQ(red->direzione, Vec2::zero());
    fingerMove(1, {-2, -2});
    fingerMove(2, {0, 4});
    wait(0.3);
    EXPECT_TRUE(isNear(red->direzione, Vec2::up(), 0.01F));
    // Blue's direction is given in world terms: a drag from x 2 to 0 reads as left, not turned
    // round for the player opposite.
    EXPECT_TRUE(isNear(blue->direzione, Vec2::left(), 0.01F));

    fingerUp(1);
    wait(0.1);
    EXPECT_FALSE(red->graficaJoystick->isActive());
    EXPECT_TRUE(isNear(stickOnScreen(*red), home, 1.F));
    EXPECT_TRUE(isNear(onScreen(stickWorldPoint(*red)), home, 1.F));
    // Lifting red's finger must not let go of blue's stick.
    EXPECT_TRUE(blue->isPremuto);
}

TEST_F(ScreenJoystick, AGameMayGiveAStickALongerReach) {
    // A world unit is 120 canvas units here: past the usual travel, but two thirds of twice that.
    fingerDown(1, {-2, -4});
    fingerDown(2, {2, 4});
    wait(0.2);
    fingerMove(1, {-2, -3});
    fingerMove(2, {2, 3});
    wait(0.5);
    // Red's drag goes past its travel, so the length is capped at 1. Blue's same drag stays within
    // its longer travel and gives the plain ratio of the two.
    EXPECT_NEAR(red->direzioneRaw.length(), 1, 0.01F);
    EXPECT_NEAR(blue->direzioneRaw.length(), 120.F / (2 * kStickTravel), 0.01F);
}

TEST_F(ScreenJoystick, ABotGetsRoughlyTheDirectionItAsksFor) {
    const Ref<StickHolder> bot = holder(blue, Giocatore::BLU);
    // All three directions have length 1. The bot changes from one to the next without letting go,
    // and the tolerance of 0.2 leaves room for an inexact thumb.
    for (const Vec2 direction : {Vec2{0.6F, -0.8F}, Vec2::left(), Vec2::up()}) {
        bot->direction = direction;
        wait(0.6);
        EXPECT_TRUE(isNear(blue->direzione, direction, 0.2F));
    }
}

TEST_F(ScreenJoystick, ASwitchedOffStickShowsNoRingButKeepsItsHome) {
    const Ref<Node> ring = red->node().find("Home");
    const Vec2 home = stickOnScreen(*red);
    ASSERT_TRUE(ring->isActiveInScene());
    // Only the ring may vanish. The stick's place on screen is still read while it is off, and
    // must not shift.
    red->DisattivaCompletamente();
    wait(0.1);
    EXPECT_FALSE(ring->isActiveInScene());
    EXPECT_TRUE(isNear(stickOnScreen(*red), home, 1.F));
    red->AttivaCompletamente();
    wait(0.1);
    EXPECT_TRUE(ring->isActiveInScene());
}

TEST_F(ScreenJoystick, ABotTakesAStickAgainWhenItIsSwitchedBackOn) {
    const Ref<StickHolder> bot = holder(red, Giocatore::ROSSO);
    bot->direction = Vec2::up();
    wait(0.6);
    red->DisattivaCompletamente();
    // The bot keeps asking while the stick is off, and must not get hold of it.
    wait(0.5);
    EXPECT_FALSE(red->isPremuto);
    red->AttivaCompletamente();
    wait(0.6);
    EXPECT_TRUE(red->isPremuto);
    EXPECT_TRUE(isNear(red->direzione, Vec2::up(), 0.2F));
}

}  // namespace
}  // namespace brenvale
