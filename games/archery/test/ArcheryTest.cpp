#include <algorithm>

#include "app/content/kit/poolOf.h"
#include "games/archery/ArcoArchery.h"
#include "games/archery/BersaglioArchery.h"
#include "games/archery/FrecciaArchery.h"
#include "games/archery/SchemaArchery.h"
#include "games/archery/entry.h"
#include "tests/match/MatchTest.h"
#include "tests/support/WorldTest.h"

namespace brenvale::archery {
namespace {

struct Archery : GameTest<ControllerArchery> {
    static ArcoArchery& red() { return *match().arcoRosso; }
    static ArcoArchery& blue() { return *match().arcoBlu; }
    static SchemaArchery& pattern() { return *match().schemaAttivo; }

    /// Plays on until both bows have an arrow on the string.
    void waitForNock() {
        ASSERT_TRUE(within(5, [] { return red().frecciaIncoccata && blue().frecciaIncoccata; }));
    }

    /// A finger goes down beside the bow's middle and moves to `offset` from it.
    void pull(InputQueue::FingerKey finger, const ArcoArchery& bow, Vec3 offset) {
        const Vec3 middle = bow.centro->position();
        fingerDown(finger, middle + offset * 0.2F);
        fingerMove(finger, middle + offset);
    }

    static int flying(const ArcoArchery& bow) {
        return static_cast<int>(std::ranges::count_if(
            activeIn<FrecciaArchery>(*bow.poolFrecce),
            [&bow](const Ref<FrecciaArchery>& arrow) { return arrow != bow.frecciaIncoccata; }));
    }

    /// Every standing target of the pattern but `spared` falls to red.
    static void hitAll(int spared = 0) {
        std::vector<Ref<BersaglioArchery>> targets = pattern().listaBersagli;
        targets.resize(targets.size() - static_cast<std::size_t>(spared));
        for (const Ref<BersaglioArchery>& target : targets) target->Colpito(Giocatore::ROSSO);
    }
};

TEST_F(Archery, APullTurnsTheBowAwayFromTheFingerWithXMirroredAndAlwaysForward) {
    struct Case {
        Vec3 offset;
        Vec3 redAim;
    };
    // A pull straight back aims straight ahead; the finger ahead of the bow still aims forward.
    for (const Case& each : {Case{{0, -3, 0}, {0, 1, 0}}, Case{{-2, -2, 0}, {1, 1, 0}},
                             Case{{2, 2, 0}, {-1, 1, 0}}, Case{{-3, 0.5F, 0}, {3, 0.5F, 0}}}) {
        start(entry());
        waitForNock();
        pull(1, red(), each.offset);
        pull(2, blue(), -each.offset);
        wait(2);
        EXPECT_TRUE(isNear(red().arco->up(), each.redAim.normalized(), 0.01F)) << each.offset.x;
        EXPECT_TRUE(isNear(blue().arco->up(), -each.redAim.normalized(), 0.01F)) << each.offset.x;
    }
}

TEST_F(Archery, EachBowAnswersOnlyTheFingerThatPressedIt) {
    start(entry());
    waitForNock();
    const int arrows = red().munizioni;
    pull(1, red(), {0, -3, 0});
    wait(0.5);
    EXPECT_NEAR(red().caricamento, 1, 1e-4F);
    // Blue's finger roams its own half: red's bow neither turns with it nor shoots when it lifts.
    pull(2, blue(), {3, 1, 0});
    wait(1);
    EXPECT_TRUE(isNear(red().arco->up(), Vec3::up(), 0.01F));
    fingerUp(2);
    wait(0.1);
    EXPECT_EQ(red().munizioni, arrows);
    EXPECT_TRUE(red().frecciaIncoccata);
    EXPECT_EQ(blue().munizioni, arrows - 1);

    fingerUp(1);
    wait(0.1);
    EXPECT_EQ(red().munizioni, arrows - 1);
    EXPECT_EQ(flying(red()), 1);
}

TEST_F(Archery, ALiftWithNoArrowOnTheStringCostsNothing) {
    start(entry());
    waitForNock();
    const int arrows = red().munizioni;
    tap(red().centro->position());
    wait(0.1);
    ASSERT_FALSE(red().frecciaIncoccata);
    tap(red().centro->position());
    wait(0.1);
    EXPECT_EQ(red().munizioni, arrows - 1);
    EXPECT_EQ(flying(red()), 1);
}

TEST_F(Archery, OneArrowThroughTwoTargetsScoresTwo) {
    start(entry());
    waitForNock();
    hitAll(/*spared=*/2);
    const auto& targets = pattern().listaBersagli;
    for (const float y : {-2.F, 2.F}) {
        const Ref<BersaglioArchery> target = targets[targets.size() - (y < 0 ? 1 : 2)];
        target->node().setPosition({0, y, 0});
    }
    pull(1, red(), {0, -3, 0});
    wait(0.8);
    fingerUp(1);
    wait(1);
    EXPECT_EQ(scoreOnDisplay()[0], static_cast<int>(targets.size()));
}

TEST_F(Archery, TheLastTargetEndsThePatternAtOnceAndAnArrowBeingNockedIsNotLeftBehind) {
    start(entry());
    waitForNock();
    // Red shoots, and is still nocking the next arrow when the field clears.
    pull(1, red(), {4, -0.5F, 0});
    wait(0.5);
    fingerUp(1);
    wait(0.05);
    ASSERT_TRUE(red().isSpawnandoFreccia);
    hitAll();
    EXPECT_TRUE(match().isCambiandoSchema);
    wait(0.35);
    EXPECT_TRUE(red().listaFrecceFaretra.empty());
    EXPECT_FALSE(red().frecciaIncoccata);
    EXPECT_FALSE(blue().frecciaIncoccata);
    wait(0.3);
    EXPECT_FALSE(match().isCambiandoSchema);
    EXPECT_EQ(match().bersagliInCampo, static_cast<int>(pattern().listaBersagli.size()));
    EXPECT_EQ(red().munizioni, pattern().munizioni);

    waitForNock();
    wait(1);
    EXPECT_EQ(activeIn<FrecciaArchery>(*red().poolFrecce).size(), 1U);
}

TEST_F(Archery, ThePatternWaitsForBothBowsAndChangesAtTheEndOfTheNextFlight) {
    start(entry());
    waitForNock();
    // Both shoot wide of everything.
    const auto shootWide = [this](InputQueue::FingerKey finger, ArcoArchery& bow, float side) {
        while (bow.munizioni > 0) {
            ASSERT_TRUE(within(3, [&bow] { return static_cast<bool>(bow.frecciaIncoccata); }));
            pull(finger, bow, {side * 3, -0.4F * side, 0});
            wait(0.7);
            fingerUp(finger);
            wait(0.05);
        }
    };
    shootWide(1, red(), 1);
    wait(1.5);
    EXPECT_FALSE(match().isCambiandoSchema);
    EXPECT_GT(match().bersagliInCampo, 0);
    blue().munizioni = 1;
    shootWide(2, blue(), -1);
    EXPECT_FALSE(match().isCambiandoSchema);
    EXPECT_TRUE(within(blue().velocitaThrow + 0.1F, [] { return match().isCambiandoSchema; }));
}

TEST_F(Archery, TheComputersFirstShotIsTrueAndLaterOnesMissOnlyToPlusX) {
    start(entry(), Difficolta::Easy);
    waitForNock();
    EXPECT_EQ(blue().incertezza, 0);
    const float weakness = match().difficoltaCalcolataInversa;
    // Each shot draws the next error afresh, so one that keeps its error has not shot.
    float before = 0;
    for (int shot = 0; shot < 6; ++shot) {
        blue().munizioni = 2;  // Red never shoots, so the pattern could not change.
        ASSERT_TRUE(within(10, [&] { return blue().incertezza != before; })) << shot;
        EXPECT_GE(blue().incertezza, 0);
        EXPECT_LE(blue().incertezza, 6 * weakness + 1e-4F);
        EXPECT_GE(blue().timerCooldownCPU, blue().tempoCooldownCPU + weakness * 0.9F);
        EXPECT_LE(blue().timerCooldownCPU, blue().tempoCooldownCPU + 4 * weakness);
        // However wide it aims, something beyond the targets lets it shoot again.
        before = blue().incertezza = 40;
    }
}

}  // namespace
}  // namespace brenvale::archery
