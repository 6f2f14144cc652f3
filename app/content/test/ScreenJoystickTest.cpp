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
                   blue = screenJoystick(root, Giocatore::BLU);
               }});
    }
};

TEST_F(ScreenJoystick, EachStickComesToItsThumbSteersFromThereAndGoesHome) {
    const Vec3 home = red->graficaJoystick->position();
    EXPECT_TRUE(isNear(home, Vec3{445, 95}, 1.F));
    EXPECT_TRUE(isNear(blue->graficaJoystick->position(), Vec3{95, 865}, 1.F));

    fingerDown(1, {-2, -4});
    fingerDown(2, {2, 4});
    wait(0.2);
    EXPECT_EQ(red->direzione, Vec2::zero());
    fingerMove(1, {-2, -2});
    fingerMove(2, {0, 4});
    wait(0.3);
    EXPECT_TRUE(isNear(red->direzione, Vec2::up(), 0.01F));
    EXPECT_TRUE(isNear(blue->direzione, Vec2::left(), 0.01F));

    fingerUp(1);
    wait(1.5);
    EXPECT_TRUE(isNear(red->graficaJoystick->position(), home, 1.F));
    EXPECT_TRUE(blue->isPremuto);
}

TEST_F(ScreenJoystick, ABotGetsRoughlyTheDirectionItAsksFor) {
    const Ref<StickHolder> bot = makeNode("Bot").add<StickHolder>();
    bot->stick = blue;
    bot->join(Giocatore::BLU, 1);
    for (const Vec2 direction : {Vec2{0.6F, -0.8F}, Vec2::left(), Vec2::up()}) {
        bot->direction = direction;
        wait(0.6);
        EXPECT_TRUE(isNear(blue->direzione, direction, 0.2F));
    }
}

}  // namespace
}  // namespace brenvale
