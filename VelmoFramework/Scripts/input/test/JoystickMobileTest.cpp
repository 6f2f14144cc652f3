/*
 * Tests the on-screen stick by building a small canvas with a press area, a base, a knob and a
 * limit, and then moving fingers over it. Fixed sticks measure from their own centre, floating
 * ones from where the finger landed. The knob and the base move over time, so the tests let some
 * time run before they read a direction or check that the base is gone.
 */
#include "VelmoFramework/Scripts/input/JoystickMobile.h"
#include "VelmoFramework/Scripts/input/test/TouchTest.h"
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace brenvale {
namespace {

using Tipo = JoystickMobile::TipoJoystick;

class JoystickMobileTest : public TouchTest {
public:
    /// Covers half of the screen, from `bottom` (0 or 0.5) up. The knob travels one unit of TouchTest's
    /// world.
    Ref<JoystickMobile> stick(Tipo tipo, float bottom = 0) {
        const Node& root = build([=](Node& node) {
            UiRect& rect = node.add<Canvas>()->rect().child("Stick").stretch({0, bottom}, {1, bottom + 0.5f});
            const auto made = rect.add<JoystickMobile>();
            made->tipoJoystick = tipo;
            // A hundred pixels, which is one unit of the test world, expressed in canvas units.
            made->distanzaMassima = 100 / Canvas::pixelsPerUnit();
            made->triggerJoystick = rect.child("Area").add<Graphic>()->node();
            UiRect& base = rect.child("Base").pin(Anchor::kCenter, {}, {300, 300});
            // Gives the base an exit animation, so hiding it is not immediate and has to be waited
            // for.
            base.add<Transizione>()->animazioneUscita.SCALA = true;
            made->graficaJoystick = base.node();
            made->manopola = base.child("Knob").pin(Anchor::kCenter, {}, {100, 100});
            made->limitatoreDistanzaMassima = base.child("Limit").pin(Anchor::kCenter, {}, {});
        });
        const auto made = root.getBelow<JoystickMobile>();
        hear(made->eventoOnPress, "press").hear(made->eventoOnBeginDrag, "begin");
        hear(made->eventoOnRelease, "release");
        runFrames();
        return made;
    }
};

TEST_F(JoystickMobileTest, TwoSticksFollowTheirOwnFingers) {
    const auto fixed = stick(Tipo::Statico);
    const auto floating = stick(Tipo::Dinamico, 0.5f);
    EXPECT_FALSE(floating->graficaJoystick->isActive());
    // The lower stick is centred at (0, -2.5), so this finger is 3 units to its right, beyond the
    // knob's travel, and the direction is held to length 1.
    down(1, {3, -2.5f});
    down(2, {-2, 1});
    EXPECT_TRUE(isNear(floating->graficaJoystick->position(), pixel({-2, 1}), 0.01f));
    // Finger 2 ends over the lower stick's half, yet it must go on steering the stick it pressed.
    move(2, {-2, -3});
    runSeconds(0.5);
    EXPECT_TRUE(isNear(fixed->direzione, {1, 0, 0}, 0.001f));
    EXPECT_TRUE(isNear(floating->direzione, {0, -1, 0}, 0.001f));

    Vec2 atRelease;
    // The release event still has to see the last direction, which is cleared only afterwards.
    floating->eventoOnRelease.bind([&] { atRelease = floating->direzione; });
    up(2);
    runSeconds(0.3);
    EXPECT_TRUE(isNear(atRelease, {0, -1, 0}, 0.001f));
    EXPECT_EQ(floating->direzione, Vec2::zero());
    EXPECT_FALSE(floating->graficaJoystick->isActive());
    EXPECT_TRUE(fixed->isPremuto);
}

TEST_F(JoystickMobileTest, TheDeadZoneSilencesAndTheCurveShapesTheDirection) {
    const auto joystick = stick(Tipo::Dinamico);
    down(1, {0, -2});
    // 0.04 of the knob's travel is inside the dead zone, so there is a press but no begin.
    move(1, {0.04f, -2});
    runSeconds(0.5);
    EXPECT_EQ(heard(), "press");
    EXPECT_EQ(joystick->direzione, Vec2::zero());

    move(1, {0.525f, -2});
    runSeconds(0.5);
    EXPECT_EQ(heard(), "begin");
    // The figure fits a dead zone of 0.05 and a cubic ease-out: (0.525 - 0.05) / 0.95 = 0.5, and 1
    // - 0.5 cubed = 0.875.
    EXPECT_NEAR(joystick->direzione.x, 0.875, 0.001);
}

TEST_F(JoystickMobileTest, AnIdleKnobShowsAWrittenDirection) {
    const auto joystick = stick(Tipo::Statico);
    // Longer than 1 on purpose: the direction is cut to (0, 1), and the knob settles at its full
    // travel.
    joystick->SetDirezione(Vec2{0, 2});
    runSeconds(1.5);
    EXPECT_EQ(joystick->direzione, Vec2::up());
    EXPECT_TRUE(isNear(joystick->manopola->anchoredPosition(), {0, joystick->distanzaMassima}, 0.01f));
}

TEST_F(JoystickMobileTest, SwitchedOffItTakesNoPressUntilSwitchedOn) {
    const auto joystick = stick(Tipo::Statico);
    joystick->DisattivaCompletamente();
    down(1, {0, -2.5f});
    up(1);
    runSeconds(0.3);
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(joystick->graficaJoystick->isActive());
    joystick->AttivaCompletamente();
    down(1, {0, -2.5f});
    EXPECT_EQ(heard(), "press");
    EXPECT_TRUE(joystick->graficaJoystick->isActive());
}

TEST_F(JoystickMobileTest, HidingItMidPressClearsThePressAndTheBase) {
    const auto joystick = stick(Tipo::Dinamico);
    down(1, {0, -2});
    move(1, {1, -2});
    runSeconds(0.2);
    joystick->node().setActive(false);
    // The finger lifts while the node is hidden, so hiding must itself clear the press; no release
    // is heard.
    up(1);
    joystick->node().setActive(true);
    runSeconds(0.5);
    EXPECT_EQ(heard(), "press begin");
    EXPECT_EQ(joystick->direzione, Vec2::zero());
    EXPECT_FALSE(joystick->graficaJoystick->isActive());
}

}  // namespace
}  // namespace brenvale
