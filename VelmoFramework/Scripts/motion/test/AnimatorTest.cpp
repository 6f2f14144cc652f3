/*
 * Drives the animators tick by tick on a node in a test world and compares its position, scale or
 * rotation with values worked out by hand. Most tests share a speed and tick that move a cycle on
 * by a quarter, so the start, peak and end of a curve fall exactly on ticks. The punch test runs
 * on the default frame length instead.
 */
#include "VelmoFramework/Scripts/motion/Muovi.h"
#include "VelmoFramework/Scripts/motion/Pendolo.h"
#include "VelmoFramework/Scripts/motion/Punch.h"
#include "VelmoFramework/Scripts/motion/Rotazione.h"
#include "VelmoFramework/Scripts/motion/Scala.h"
#include "VelmoFramework/Scripts/motion/SquashStretch.h"
#include "engine/ui/UiRect.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

/// With this speed a cycle takes exactly four ticks.
constexpr float kSpeed = 8;
// A power of two, so adding ticks up brings no rounding error.
constexpr float kTick = 1.0F / 32;

class AnimatorTest : public WorldTest {
protected:
    static void tick(int frames = 1) { runFrames(frames, kTick); }

    template <class T>
    Ref<T> animate() {
        const Ref<T> animator = node.add<T>();
        animator->velocita = kSpeed;
        return animator;
    }

    Node& node = makeNode("Prop");
};

TEST_F(AnimatorTest, ACycleRestsFirstDropsItsOvershootAndFiresBoundEventsOnce) {
    const Ref<Muovi> muovi = animate<Muovi>();
    muovi->vettoreMovimento = {2, 0, 0};
    muovi->pausaTraAnimazioni = kTick;
    int bound = 0;
    int unbound = 0;
    muovi->AggiungiEvento(0).evento.bind([&] { ++bound; });
    muovi->AggiungiEvento(1).evento.bind([&] { bound += 10; });
    muovi->AggiungiEvento(0.5F).evento.listen([&] { ++unbound; });
    node.at({1, 0, 0});
    // The node still moves at time scale 0, which shows that the cycle runs on unscaled time by
    // default.
    Time::setScale(0);
    for (const float x : {1.F, 3.F, 1.F, -1.F, 1.F, 1.F, 1.F, 3.F}) {
        tick();
        EXPECT_NEAR(node.position().x, x, 1e-4);
    }
    // Two calls at marker 0 count 1 each and one call at marker 1 counts 10. The handler added
    // with `listen` must stay silent.
    EXPECT_EQ(bound, 12);
    EXPECT_EQ(unbound, 0);
}

TEST_F(AnimatorTest, AnOffsetWrapsAnyCurveAndMarkersAreFollowed) {
    const Ref<Muovi> muovi = animate<Muovi>();
    muovi->tipoMovimento = Muovi::TipoMovimento::Transform;
    muovi->posizioneIniziale = makeNode("From");
    muovi->posizioneFinale = makeNode("To").at({0, 4, 0});
    muovi->curva = CurvaAnimazione::Lineare();
    muovi->offsetAnimazione = 0.5F;
    tick();
    // The offset of 0.5 plus a quarter cycle reads the linear curve at 0.75, and 0.75 of the way
    // from 0 to 4 is 3.
    EXPECT_TRUE(isNear(node.position(), {0, 3, 0}));
}

TEST_F(AnimatorTest, AnInterfaceNodeMovesItsAnchoredPosition) {
    node.add<UiRect>();
    UiRect& rect = node.get<UiRect>()->child("Icon").pin(Anchor::kTopLeft, {5, 5}, {10, 10});
    const Ref<Muovi> muovi = rect.add<Muovi>();
    muovi->velocita = kSpeed;
    muovi->vettoreMovimento = {0, 20, 0};
    tick();
    // A quarter cycle is the peak of the default curve, so y gains the full 20 while x keeps its
    // 5.
    EXPECT_TRUE(isNear(rect.anchoredPosition(), {5, 25}));
}

TEST_F(AnimatorTest, AOneShotPlaysOneCycleAndStopsAtRest) {
    const Ref<Scala> scala = animate<Scala>();
    scala->isPlaying = false;
    scala->tipoScala = Scala::TipoScala::Relativa;
    scala->scalaFinale = {2, 1, 1};
    node.scaled(3);
    tick(3);
    scala->PlayOneShot();
    tick();
    // Called in the middle of a cycle, this starts it over: the peak comes two ticks after this
    // call, not after the first one. Relative factors (2, 1, 1) on a start scale of 3 make it (6,
    // 3, 3).
    ScalaExtensionMethod::ScalaOneShot(node);
    tick(2);
    EXPECT_TRUE(isNear(node.localScale(), {6, 3, 3}));
    tick(2);
    // Four ticks after the restart the cycle stands exactly at its end and still counts as
    // playing; the next tick stops it.
    EXPECT_TRUE(scala->isPlaying);
    tick();
    EXPECT_FALSE(scala->isPlaying);
    EXPECT_TRUE(isNear(node.localScale(), {3, 3, 3}));
}

TEST_F(AnimatorTest, AThrottledScaleCatchesUpInJumps) {
    const Ref<Scala> scala = animate<Scala>();
    scala->dontRunEveryFrame = true;
    scala->frequenzaAggiornamento = 2 * kTick;
    tick();
    // One tick is half the period, so nothing has been applied yet.
    EXPECT_EQ(node.localScale().x, 1);
    tick(2);
    // The second tick applies both ticks at once, which is half a cycle and the peak; the third
    // only waits.
    EXPECT_FLOAT_EQ(node.localScale().x, 1.1F);
}

TEST_F(AnimatorTest, ARotationSpinsOrFollowsItsCurve) {
    const Ref<Rotazione> rotazione = animate<Rotazione>();
    rotazione->rotazione = {0, 0, 1};
    rotazione->PlayOneShot();
    EXPECT_EQ(takeWarnings("Rotazione: usa una curva di animazione!"), 1);
    tick(16);
    // Sixteen ticks are half a second, at 100 degrees a second.
    EXPECT_NEAR(node.localEuler().z, 50, 0.01);

    rotazione->tipoRotazione = Rotazione::TipoRotazione::Curva;
    rotazione->SetAsseRotazione(Asse::Y);
    // The first frame has passed, so the new axis only counts after this call.
    rotazione->Aggiorna();
    tick();
    // The ease curve gives 0.15625 at a quarter, and 0.15625 * 360 is 56.25. The 50 degrees about
    // z from the spin are gone, because the curve mode sets all three angles.
    EXPECT_TRUE(isNear(node.localEuler(), {0, 56.25F, 0}, 0.01F));
}

TEST_F(AnimatorTest, APendulumSwingsPastARightAngleAndKeepsItsOtherAngles) {
    const Ref<Pendolo> pendolo = animate<Pendolo>();
    pendolo->asseRotazione = Asse::X;
    pendolo->angolo = 120;
    node.turned({10, 20, 0});
    tick();
    EXPECT_EQ(node.localRotation(), Quat::fromEuler(130, 20, 0));
    tick();
    EXPECT_EQ(node.localRotation(), Quat::fromEuler(10, 20, 0));
    node.turned({10, 45, 0});
    tick();
    // The swing goes to 10 - 120 about x, while the y angle set from outside between the ticks is
    // kept.
    EXPECT_EQ(node.localRotation(), Quat::fromEuler(-110, 45, 0));
}

TEST_F(AnimatorTest, SquashAndStretchKeepTheVolumeAndTheBase) {
    animate<SquashStretch>()->mantieniPivotAllaBase = true;
    tick();
    // Stretch 1 makes the axis 3 long and the others sqrt(1 / 3), so the product stays 1. The
    // centre rises by (3 - 1) / 2.
    EXPECT_TRUE(isNear(node.localScale(), {0.5774F, 3, 0.5774F}));
    EXPECT_NEAR(node.position().y, 1, 1e-4);
    tick(2);
    // Three quarters through the wave the stretch is -1: the axis is 1 / 3, the others are
    // sqrt(3), and the centre sinks by a third.
    EXPECT_TRUE(isNear(node.localScale(), {1.732F, 0.3333F, 1.732F}, 1e-3F));
    EXPECT_NEAR(node.position().y, -0.3333, 1e-4);
}

TEST_F(AnimatorTest, AStretchCanFollowMotion) {
    const Ref<SquashStretch> squash = animate<SquashStretch>();
    squash->isVelocityBased = true;
    squash->velocitaLerpVelocityBased = 16;
    tick();
    node.moveBy({7, 1, 0});
    tick();
    // The lerp factor is 16 / 32, so a move of 1 along Y gives a stretch of 0.5 and a length
    // halfway from 1 to 3. The 7 along x has no part in it.
    EXPECT_FLOAT_EQ(node.localScale().y, 2);
}

TEST_F(AnimatorTest, ASquashLeavesAScaleOfZeroAlone) {
    animate<SquashStretch>();
    node.scaled(0);
    tick(2);
    // The length is 0 here, so `Aggiorna` returns before it divides, and no NaN reaches the scale.
    EXPECT_EQ(node.localScale(), Vec3::zero());
    EXPECT_EQ(takeWarnings(), 0);
}

TEST_F(AnimatorTest, APunchEndsAtItsStartScaleOnFirstEnablingAndWhenRestarted) {
    Node& button = build([](Node& root) { root.scaled(0.5F).add<Punch>()->onEnabled = true; });
    runFrames(6);
    // The peak is 1.2 itself, not 1.2 times the start scale of 0.5.
    EXPECT_NEAR(button.localScale().x, 1.2, 1e-3);
    runSeconds(0.2);
    EXPECT_TRUE(isNear(button.localScale(), Vec3::one() / 2));

    button.get<Punch>()->Play();
    runFrames(6);
    // Restarted while the node is enlarged: the punch must end at the remembered 0.5, not at the
    // scale it has at this moment.
    button.get<Punch>()->Play();
    runSeconds(0.3);
    EXPECT_TRUE(isNear(button.localScale(), Vec3::one() / 2));
}

}  // namespace
}  // namespace brenvale
