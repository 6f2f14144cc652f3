#include <cmath>

#include "engine/scene/Time.h"
#include "games/shuriken/CannaBamboo.h"
#include "games/shuriken/ControllerShuriken.h"
#include "games/shuriken/Shuriken.h"
#include "games/shuriken/ShurikenCPU.h"
#include "games/shuriken/entry.h"
#include "games/shuriken/layout.h"
#include "tests/match/MatchTest.h"

namespace brenvale::shuriken {
namespace {

constexpr double kFrame = 1.0 / 60;

struct ShurikenGame : GameTest<ControllerShuriken> {
    static Shuriken& star() { return *match().shuriken; }
    static Body2D& body() { return *star().myRigid; }
    /// Puts the star at `place` with `velocity`, and lets one frame pass so that it notices.
    void put(Vec2 place, Vec2 velocity = {}) {
        body().setPosition(place);
        body().setVelocity(velocity);
        wait(kFrame);
    }
    static int standing(const std::vector<Ref<CannaBamboo>>& row) {
        int count = 0;
        for (const Ref<CannaBamboo>& cane : row) count += cane->tagliata ? 0 : 1;
        return count;
    }
};

TEST_F(ShurikenGame, EachSideStartsWithItsModelAndTwoCanesAStepMirroredAcrossTheMiddleAndAsManyPoints) {
    start(entry());
    const ControllerShuriken& game = match();
    const float step = game.incrementoCanna;
    const int steps = static_cast<int>(std::floor(game.limiteDx->position().x / step + 1e-3F));
    ASSERT_GT(steps, 2);
    ASSERT_EQ(game.listaCanneRosse.size(), static_cast<std::size_t>(2 * steps));
    ASSERT_EQ(game.listaCanneBlu.size(), static_cast<std::size_t>(2 * steps));
    EXPECT_EQ(game.punteggioRosso, 1 + 2 * steps);
    EXPECT_EQ(game.punteggioBlu, 1 + 2 * steps);
    for (std::size_t i = 0; i < game.listaCanneBlu.size(); ++i) {
        // Blue's at a and -a for each step a, red's the same mirrored in y.
        const std::size_t stepsOut = (i / 2) + 1;
        const float a = step * static_cast<float>(stepsOut) * (i % 2 == 0 ? 1.0F : -1.0F);
        const Vec3 blue = game.listaCanneBlu[i]->node().position();
        const Vec3 red = game.listaCanneRosse[i]->node().position();
        EXPECT_NEAR(blue.x, a, 1e-3F);
        EXPECT_NEAR(red.x, a, 1e-3F);
        EXPECT_NEAR(blue.y, game.coordinataCanneBlu->position().y, 1e-4F);
        EXPECT_NEAR(red.y, -blue.y, 1e-4F);
    }
    EXPECT_TRUE(game.modelloCannaRossa->node().isActive());
    EXPECT_TRUE(game.modelloCannaBlu->node().isActive());
}

TEST_F(ShurikenGame, AFlyingStarCutsTheCanesItPassesOnceEachAndTheLastCaneLosesTheMatch) {
    start(entry());
    // Along red's row from the left wall: every red cane is cut, each for one point, and the last decides.
    put({-kHalfWidth + kStarRadius, -kCaneRow}, {14, 0});
    ASSERT_TRUE(within(3, [] { return match().vinto; }));
    EXPECT_EQ(standing(match().listaCanneRosse), 0);
    EXPECT_TRUE(match().modelloCannaRossa->tagliata);
    EXPECT_EQ(match().punteggioRosso, 0);
    EXPECT_EQ(standing(match().listaCanneBlu), std::ssize(match().listaCanneBlu))
        << "blue's row is out of reach";
    EXPECT_EQ(match().punteggioBlu, std::ssize(match().listaCanneBlu) + 1);
    wait(1);
    EXPECT_EQ(winnerOnDisplay(), Giocatore::BLU);
}

TEST_F(ShurikenGame, AHeldStarCutsNothing) {
    start(entry());
    const Vec3 cane = match().listaCanneRosse.back()->node().position();
    put({cane.x, -kRespawnY});
    fingerDown(1, {cane.x, -kRespawnY, 0});
    for (float y = -kRespawnY; y > cane.y; y -= 0.25F) {
        fingerMove(1, {cane.x, y, 0});
        wait(kFrame);
    }
    wait(0.3);
    EXPECT_EQ(match().punteggioRosso, std::ssize(match().listaCanneRosse) + 1);
    fingerUp(1);
}

TEST_F(ShurikenGame, ASlowStarLosesFivePercentAStepUntilItStops) {
    start(entry());
    body().setDrag(0);
    put({1, -3}, {2, 0});
    const float before = body().velocity().x;
    wait(kFrame);
    EXPECT_NEAR(body().velocity().x, before * 0.95F, 1e-4F);
    ASSERT_TRUE(within(5, [] { return body().velocity() == Vec2{}; })) << "a crawl comes to a stop";
    // Above the minimum speed the star keeps its pace.
    put({1, -3}, {0.5F, 5});
    const float fast = body().speed();
    wait(kFrame);
    EXPECT_NEAR(body().speed(), fast, 1e-3F);
}

TEST_F(ShurikenGame, DraggingTheStarAcrossTheMiddleDropsItWithItsOwnDragBack) {
    start(entry());
    put({0, -2});
    const float ownDrag = body().drag();
    fingerDown(1, {0, -2, 0});
    wait(kFrame);
    ASSERT_EQ(star().scriptDraggable->numeroVincoli(), 1);
    EXPECT_NE(body().drag(), ownDrag);
    for (float y = -2; y < 1.5F && star().scriptDraggable->numeroVincoli() > 0; y += 0.2F) {
        fingerMove(1, {0, y, 0});
        wait(kFrame);
    }
    EXPECT_EQ(star().scriptDraggable->numeroVincoli(), 0);
    wait(kFrame);
    EXPECT_FALSE(star().isRaccolto) << "the finger stays down, but its touch is over";
    EXPECT_FLOAT_EQ(body().drag(), ownDrag);
    EXPECT_LT(std::abs(body().position().y), 1.5F) << "dropped at the line";
    fingerUp(1);
}

TEST_F(ShurikenGame, AgainstTheComputerTheUpperHalfTakesOnlyItsTouchesEvenPastAFrameOnTheLine) {
    start(entry(), Difficolta::Easy);
    put({2, -2});
    EXPECT_FALSE(star().scriptTouchable->permettiSoloTocchiVirtuali);
    // A frame exactly on the line hides no crossing, whichever way.
    put({2, 0});
    put({2, 2});
    EXPECT_TRUE(star().scriptTouchable->permettiSoloTocchiVirtuali);
    put({2, 0});
    put({2, -2});
    EXPECT_FALSE(star().scriptTouchable->permettiSoloTocchiVirtuali);
    // Leaving through blue's end and coming back on red's half is a crossing too: red may take it there.
    put({2, 4});
    ASSERT_TRUE(star().scriptTouchable->permettiSoloTocchiVirtuali);
    star().oldSpawnGiocatore = Giocatore::BLU;
    put({0, 6}, {0, 40});
    ASSERT_TRUE(within(1, [] { return body().position().y < 0; }));
    wait(kFrame);
    EXPECT_FALSE(star().scriptTouchable->permettiSoloTocchiVirtuali);
}

TEST_F(ShurikenGame, TheStarComesBackOnAlternateHalvesAndCutsNothingOnItsWayBack) {
    start(entry());
    const int canes = match().punteggioRosso;
    std::vector<float> comebacks;
    for (int exit = 0; exit < 3; ++exit) {
        // Past the row at its own end, off to one side, so that a sweep back to the middle would cut.
        const float end = body().position().y > 0 ? 1.0F : -1.0F;
        put({3, end * (kExitLine - 0.1F)}, {0, end * 10});
        ASSERT_TRUE(within(2, [] { return std::abs(std::abs(body().position().y) - kRespawnY) < 1e-3F; }));
        comebacks.push_back(body().position().y);
        EXPECT_EQ(body().velocity(), Vec2{});
        EXPECT_EQ(body().position().x, 0);
    }
    EXPECT_FLOAT_EQ(comebacks[0], -comebacks[1]);
    EXPECT_FLOAT_EQ(comebacks[1], -comebacks[2]);
    wait(0.5);
    EXPECT_EQ(match().punteggioRosso, canes);
    EXPECT_EQ(match().punteggioBlu, canes);
}

TEST_F(ShurikenGame, TheComputerCatchesAStarStandingInItsHalfAndThrowsItAtThirty) {
    start(entry(), Difficolta::Hard);
    // Blue takes a star that stands still in its half; it looks at its weakest pace before its first catch.
    put({1, 2});
    ASSERT_TRUE(
        within(match().scriptCPU->tempoLoopCpuFacile + 0.2, [] { return match().scriptCPU->isLaunching; }));
    ASSERT_TRUE(within(4, [] { return body().velocity().y < -20; }));
    EXPECT_NEAR(body().velocity().length(), 30, 0.5F);
}

TEST_F(ShurikenGame, TheComputersThrowAimsByItsStrength) {
    start(entry(), Difficolta::Hard);
    ShurikenCPU& cpu = *match().scriptCPU;
    const Vec3 from{1, 4, 0};
    const auto throwFrom = [&] {
        star().node().setPosition(from);
        cpu.LanciaShuriken();
        return body().velocity();
    };
    // At strength 1, straight at the last standing cane of the list.
    cpu.difficolta = 1;
    const Ref<CannaBamboo> last = match().listaCanneRosse.back();
    const Vec3 aim = last->node().position() - from;
    const Vec2 straight = throwFrom();
    EXPECT_NEAR(straight.x * aim.y, straight.y * aim.x, 1e-2F);
    EXPECT_NEAR(straight.length(), 30, 1e-3F);
    // At 0.1 it strays by up to 8.1 in x.
    cpu.difficolta = 0.1F;
    for (int i = 0; i < 30; ++i) {
        const Vec2 wild = throwFrom();
        const float x = wild.x / wild.y * aim.y;
        EXPECT_LE(std::abs(x - aim.x), 8.1F + 1e-2F);
    }
    // With no red cane in the list standing, straight down.
    for (const Ref<CannaBamboo>& cane : match().listaCanneRosse) cane->tagliata = true;
    const Vec2 down = throwFrom();
    EXPECT_NEAR(down.x, 0, 1e-4F);
    EXPECT_NEAR(down.y, -30, 1e-3F);
}

}  // namespace
}  // namespace brenvale::shuriken
