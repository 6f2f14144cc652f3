#include <cmath>

#include "VelmoFramework/Scripts/input/Touchable.h"
#include "games/swords/CPU_Spada.h"
#include "games/swords/ControllerSpade.h"
#include "games/swords/Spada.h"
#include "games/swords/entry.h"
#include "games/swords/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::swords {
namespace {

/// Where along its blade a finger presses a sword.
constexpr float kPressAlong = 1.6F;

struct Swords : GameTest<ControllerSpade> {
    static Ref<Spada> current(Giocatore side) {
        return IsRosso(side) ? match().spadaRossa : match().spadaBlu;
    }
    /// Waits for the side's sword to be ready and presses it.
    Ref<Spada> grab(InputQueue::FingerKey finger, Giocatore side) {
        EXPECT_TRUE(within(2, [side] { return current(side) && current(side)->interactable; }));
        const Ref<Spada> sword = current(side);
        fingerDown(finger, sword->mesh->toWorld({0, kPressAlong, 0}));
        EXPECT_TRUE(sword->presa);
        return sword;
    }
    /// Slides the finger to `point` and holds it there until the sword has caught up.
    void steer(InputQueue::FingerKey finger, Vec3 from, Vec3 to) {
        constexpr int kSteps = 20;
        for (int step = 1; step <= kSteps; ++step)
            fingerMove(finger, lerp(from, to, static_cast<float>(step) / kSteps));
        wait(1);
    }
    /// Two frames of motion of `length` world units along `direction`, then the finger lifts.
    void flick(InputQueue::FingerKey finger, Vec3 from, Vec3 direction, float length) {
        fingerMove(finger, from + direction * length);
        fingerMove(finger, from + direction * (2 * length));
        fingerUp(finger);
    }
    /// Draws the side's sword, carries it to `place` and throws it along `direction`.
    Ref<Spada> throwFrom(InputQueue::FingerKey finger, Giocatore side, Vec3 place, Vec3 direction) {
        const Ref<Spada> sword = grab(finger, side);
        steer(finger, sword->mesh->toWorld({0, kPressAlong, 0}), place);
        flick(finger, place, direction, 0.5F);
        return sword;
    }
};

TEST_F(Swords, AReleaseThatMovedUnderAFiftiethOfAUnitDropsTheSwordAndOneThatMovedMoreThrowsIt) {
    start(entry());
    const Vec3 place{-3, -7, 0};
    // Either side of the 0.05 of the rule: the trip through the screen's pixels blurs the last digit.
    for (const auto& [moto, thrown] : {std::pair{0.049F, false}, std::pair{0.051F, true}}) {
        const Ref<Spada> sword = grab(1, Giocatore::ROSSO);
        steer(1, sword->mesh->toWorld({0, kPressAlong, 0}), place);
        const float y = sword->mesh->position().y;
        flick(1, place, Vec3::right(), moto);
        EXPECT_FALSE(sword->presa);
        EXPECT_FALSE(sword->triggerSpada->isActive());
        EXPECT_NE(match().spadaRossa, sword) << "every release brings a new sword";
        wait(1.05);
        if (thrown) {
            EXPECT_FALSE(sword->node().isActive()) << moto << ": a thrown sword hides when its flight ends";
            EXPECT_GT(sword->mesh->position().x, place.x + 30);
        } else {
            EXPECT_TRUE(sword->node().isActive()) << moto << ": a dropped sword stays, unseen";
            EXPECT_NEAR(sword->mesh->position().y, y - 10, 0.05F) << "it falls ten units back to its end";
            EXPECT_FLOAT_EQ(sword->spriteRendererLamaIntera->color().a, 0);
            EXPECT_FALSE(sword->colliderLama->isEnabled());
        }
    }
}

TEST_F(Swords, AHeldSwordStaysOnTheMiddleLineWhenItsFingerCrossesIt) {
    start(entry());
    for (const Giocatore side : {Giocatore::ROSSO, Giocatore::BLU}) {
        const float ahead = IsRosso(side) ? 1.F : -1.F;
        const InputQueue::FingerKey finger = IsRosso(side) ? 1 : 2;
        const Ref<Spada> sword = grab(finger, side);
        steer(finger, sword->mesh->toWorld({0, kPressAlong, 0}), {2, 6 * ahead, 0});
        EXPECT_NEAR(sword->mesh->position().y, 0, 1e-3F);
        EXPECT_NEAR(sword->mesh->position().x, 2, 1e-2F);
        EXPECT_TRUE(sword->presa);
    }
}

TEST_F(Swords, BladesThatMeetBreakAndABrokenSwordScoresNothing) {
    start(entry());
    // Blue holds its sword in the path of red's throw at its right-hand target: both break.
    const Ref<Spada> blue = grab(2, Giocatore::BLU);
    steer(2, blue->mesh->toWorld({0, kPressAlong, 0}), {kTarget.x, 6, 0});
    const Ref<Spada> red = throwFrom(1, Giocatore::ROSSO, {kTarget.x, -7, 0}, Vec3::up());
    wait(0.8);
    EXPECT_TRUE(red->isRotta);
    EXPECT_TRUE(blue->isRotta);
    EXPECT_TRUE(blue->presa) << "a broken sword is still held";
    EXPECT_EQ(match().punteggioRosso, 0) << "red's broken sword flew on into the target";
    // Blue's broken sword, thrown into red's target, scores nothing either.
    flick(2, {kTarget.x, 6, 0}, Vec3::down(), 0.5F);
    wait(0.8);
    EXPECT_EQ(match().punteggioBlu, 0);

    // Two swords in the air that meet also break each other.
    const Ref<Spada> up = grab(1, Giocatore::ROSSO);
    const Ref<Spada> down = grab(2, Giocatore::BLU);
    steer(1, up->mesh->toWorld({0, kPressAlong, 0}), {-kTarget.x, -7, 0});
    steer(2, down->mesh->toWorld({0, kPressAlong, 0}), {-kTarget.x, 7, 0});
    fingerMove(1, {-kTarget.x, -6.5F, 0});
    fingerMove(2, {-kTarget.x, 6.5F, 0});
    fingerMove(1, {-kTarget.x, -6, 0});
    fingerMove(2, {-kTarget.x, 6, 0});
    fingerUp(1);
    fingerUp(2);
    wait(0.8);
    EXPECT_TRUE(up->isRotta);
    EXPECT_TRUE(down->isRotta);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_EQ(match().punteggioBlu, 0);

    // Whole, a sword thrown the same way scores a point for its side.
    throwFrom(1, Giocatore::ROSSO, {kTarget.x, -7, 0}, Vec3::up());
    wait(0.8);
    EXPECT_EQ(match().punteggioRosso, 1);
}

TEST_F(Swords, AFingerThatWentDownBeforePlayOpenedNeitherDrawsNorThrowsTheSword) {
    launch(entry());
    ASSERT_TRUE(within(3, [] { return match().spadaRossa && match().spadaRossa->interactable; }));
    ASSERT_FALSE(match().canTap);
    const Ref<Spada> sword = match().spadaRossa;
    const Vec3 grip = sword->mesh->toWorld({0, kPressAlong, 0});
    fingerDown(0, grip);
    ASSERT_TRUE(within(3, [] { return match().canTap; }));
    flick(0, grip, Vec3::up(), 0.5F);
    wait(0.8);
    EXPECT_EQ(match().spadaRossa, sword);
    EXPECT_TRUE(sword->interactable);
    EXPECT_FALSE(sword->presa);
}

TEST_F(Swords, ACancelledTouchLeavesTheSwordDrawnForAnotherFinger) {
    start(entry());
    const Ref<Spada> sword = grab(1, Giocatore::ROSSO);
    wait(0.3);
    sword->triggerSpada->get<Touchable>()->CancellaTuttiTocchi();
    EXPECT_FALSE(sword->presa);
    EXPECT_TRUE(sword->canAnimate) << "still drawn";
    fingerUp(1);
    EXPECT_EQ(match().spadaRossa, sword);
    const Vec3 grip = sword->mesh->toWorld({0, kPressAlong, 0});
    fingerDown(3, grip);
    EXPECT_TRUE(sword->presa);
    EXPECT_EQ(sword->toccoCheHaPreso, 0) << "the new finger is the only one down";
    flick(3, grip, Vec3::up(), 0.5F);
    EXPECT_NE(match().spadaRossa, sword);
}

TEST_F(Swords, TheComputerGrabsEachNewSwordAndDropsOneThatBreaksInItsHand) {
    start(entry(), Difficolta::Easy);
    match().intervalloSogliaPrimaDiLanciareCPUEasy = {100, 100};
    CPU_Spada& cpu = *match().scriptCPU;
    ASSERT_TRUE(within(1, [&cpu] { return cpu.spadaInMano; }));
    const Ref<Spada> blue = match().spadaBlu;
    EXPECT_TRUE(blue->presa);
    wait(1);
    EXPECT_NEAR(blue->mesh->position().y, 10, 0.05F) << "held where the computer pressed it";
    // Red throws up the middle into the held blade.
    throwFrom(1, Giocatore::ROSSO, {0, -7, 0}, Vec3::up());
    const float y = blue->mesh->position().y;
    ASSERT_TRUE(within(1, [&blue] { return blue->isRotta; }));
    EXPECT_FALSE(blue->presa) << "let go at once";
    wait(1.05);
    EXPECT_TRUE(blue->node().isActive()) << "dropped, not thrown";
    EXPECT_GT(blue->mesh->position().y, y + 9);
    EXPECT_TRUE(within(1, [&cpu] { return cpu.spadaInMano && match().spadaBlu->presa; }))
        << "and takes the next";
}

TEST_F(Swords, TheComputersDragThrowsItsSwordIntoARedTargetAtEitherFrameRate) {
    for (const int fps : {60, 30}) {
        start(entry(), Difficolta::Hard, {.fps = fps});
        match().intervalloSogliaPrimaDiLanciareCPUHard = {0.6F, 0.6F};
        ASSERT_TRUE(within(1, [] { return match().scriptCPU->spadaInMano; }));
        const Ref<Spada> blue = match().spadaBlu;
        ASSERT_TRUE(within(3, [&blue] { return !blue->presa; }));
        // The drag's last still frame still leaves a flick behind it, so the sword flies rather than falls.
        EXPECT_TRUE(within(1, [] { return match().punteggioBlu == 1; })) << fps << " frames a second";
        EXPECT_TRUE(within(1, [&blue] { return !blue->node().isActive(); })) << "hidden at the flight's end";
    }
}

TEST_F(Swords, ARedThrowMakesTheComputerThrowAtOnceFourTimesInTen) {
    start(entry(), Difficolta::Hard);
    match().intervalloSogliaPrimaDiLanciareCPUHard = {100, 100};
    match().punteggioPerVincere = 1000;
    CPU_Spada& cpu = *match().scriptCPU;
    constexpr int kThrows = 60;
    int answers = 0;
    for (int i = 0; i < kThrows; ++i) {
        // Sideways, into no target, while the computer holds its sword or is still reaching for the next.
        grab(1, Giocatore::ROSSO);
        fingerMove(1, {-3, -9, 0});
        fingerMove(1, {-2.5F, -9, 0});
        const bool before = cpu.isLanciandoSpada;
        fingerUp(1);
        answers += !before && cpu.isLanciandoSpada ? 1 : 0;
        wait(0.4);
    }
    EXPECT_NEAR(static_cast<float>(answers) / kThrows, 0.4F, 0.15F);
}

}  // namespace
}  // namespace brenvale::swords
