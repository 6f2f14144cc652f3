/*
 * Pins down when tweens read their start, fire callbacks, complete and get cancelled, step by
 * step. Callbacks append letters to a shared trace, so one string comparison proves both which of
 * them ran and in what order. The later tests change the set of tweens from inside callbacks,
 * destroy targets and tear down the world while handles are still held. The order of ticks and
 * calls within a test is therefore part of what it checks.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

/// Exact in binary, so that progress adds up without rounding.
constexpr float kTick = 1.0F / 32;

class TweenTimingTest : public WorldTest {
protected:
    static void tick(int frames = 1) { runFrames(frames, kTick); }
    static int active() { return VelmoTween::Instance()->tweenAttivi(); }
    Action note(char letter) {
        return [this, letter] { trace += letter; };
    }
    // Lasts 100 seconds, far longer than a test runs, so it ends just by being removed.
    TweenRef idle() const { return VelmoTween::Valore(node, 0, 1, 100); }

    Ref<Node> node = makeNode("Target");
    std::string trace;
};

TEST_F(TweenTimingTest, ReadsItsStartBeforeTheDelayAndCompletesOneStepAfterTheTarget) {
    const TweenRef tween = VelmoTween::Muovi(node, {4, 0, 0}, 2 * kTick)
                               ->SetDelay(2 * kTick)
                               .SetOnStart(note('s'))
                               .SetOnUpdate(note('u'))
                               .SetOnComplete(note('c'));
    // Moved after creation but before the first step, so this is the start that counts. The move
    // to 50 during the delay is ignored: half way from 2 to 4 is 3.
    node->at({2, 0, 0});
    tick();
    node->at({50, 0, 0});
    tick();
    EXPECT_EQ(trace, "");
    tick();
    EXPECT_TRUE(isNear(node->position(), {3, 0, 0}));
    tick();
    EXPECT_TRUE(isNear(node->position(), {4, 0, 0}));
    // The target is reached in the fourth tick, but completion waits for the fifth.
    EXPECT_EQ(trace, "suu");
    EXPECT_TRUE(VelmoTween::IsTweening(tween));
    tick();
    EXPECT_EQ(trace, "suuc");
    EXPECT_FALSE(VelmoTween::IsTweening(tween));
}

TEST_F(TweenTimingTest, ADelayedCallDoesEverythingInTheStepAfterItsDelay) {
    Time::setScale(0);
    // Time stands still, so this call must not fire. The next one ignores the time scale and does.
    VelmoTween::DelayedCall(node, note('x'), kTick);
    VelmoTween::DelayedCall(node, note('a'), 2 * kTick)
        ->SetIgnoreTimeScale()
        .SetOnStart(note('s'))
        .SetOnComplete(note('c'));
    tick(2);
    EXPECT_EQ(trace, "");
    tick();
    // The delayed call itself runs first, then the start and completion callbacks, all in one
    // step.
    EXPECT_EQ(trace, "asc");
}

TEST_F(TweenTimingTest, NoDurationReachesTheTargetEvenWhileTimeStandsStill) {
    Time::setScale(0);
    // With a duration of 0 no time has to pass, so a time scale of 0 cannot hold it up.
    VelmoTween::Scala(node, 2, 0)->SetOnComplete(note('c'));
    tick(2);
    EXPECT_TRUE(isNear(node->localScale(), {2, 2, 2}));
    EXPECT_EQ(trace, "c");
}

TEST_F(TweenTimingTest, APhysicsTweenAdvancesOncePerPhysicsStep) {
    VelmoTween::MuoviX(node, 60, 1)->SetRunOnFixedUpdate();
    runFrames(1, 2.5 * kFrame);
    // At 60 units a second, 2 is the progress of whole physics steps; the half frame left over is
    // not counted.
    EXPECT_NEAR(node->position().x, 2, 1e-4);
}

TEST_F(TweenTimingTest, StepsBeforeComponentsThatAreOlderThanTheEngine) {
    struct Watcher : Component {
        float seen = 0;
        void onFrame() override { seen = node().position().x; }
    };
    const Ref<Watcher> watcher = node->add<Watcher>();
    // The watcher is in the world before the first tween call. It must still see the position of
    // the same frame, so tweens have to step ahead of it.
    tick();
    VelmoTween::MuoviX(node, 1, kTick);
    tick();
    EXPECT_EQ(watcher->seen, 1);
}

TEST_F(TweenTimingTest, APausedTweenReadsItsStartOnlyWhenResumed) {
    const TweenRef tween = VelmoTween::MuoviY(node, 10, 2 * kTick)->SetIniziaInPausa();
    tick(3);
    // Moved while paused. The start is read after resuming, so one tick brings y from 4 half way
    // to 10, which is 7, and the second pause holds it there.
    node->at({0, 4, 0});
    VelmoTween::Riprendi(node);
    tick();
    EXPECT_TRUE(tween->isPlaying());
    VelmoTween::Pausa(node);
    tick(3);
    EXPECT_EQ(node->position().y, 7);
}

TEST_F(TweenTimingTest, CallbacksMayAddAndRemoveTweensInAPass) {
    const TweenRef earlier = idle()->SetOnUpdate(note('a'));
    TweenRef later;
    VelmoTween::DelayedCall(
        node,
        [&] {
            earlier->Cancella();
            later->Cancella();
            // Enough additions to make a growing list move its storage in the middle of a pass.
            for (int i = 0; i < 100; ++i) idle();
            VelmoTween::DelayedCall(node, note('c'), 0);
        },
        0);
    idle()->SetOnUpdate(note('b'));
    later = idle()->SetOnUpdate(note('x'));
    tick();
    EXPECT_EQ(trace, "abc");
    // The 100 added here and the one that notes b. The cancelled x did not run, and the call
    // without delay ran in the same pass.
    EXPECT_EQ(active(), 101);
}

TEST_F(TweenTimingTest, ACallWithNoDelayThatCallsItselfAgainLetsEachFrameEnd) {
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        VelmoTween::DelayedCall(node, again, 0);
    };
    VelmoTween::DelayedCall(node, again, 0);
    tick();
    const int firstFrame = calls;
    // New calls are served within the same pass, but tick() must return although there is always
    // another one waiting.
    EXPECT_GT(firstFrame, 2);
    tick();
    EXPECT_GT(calls, firstFrame);
    EXPECT_EQ(active(), 1);
}

TEST_F(TweenTimingTest, ACallbackMayReplaceItselfOrCancelItsOwnTween) {
    TweenRef tween = idle();
    // The callback replaces itself and then still reads its captured text, so the running function
    // must outlive its replacement. Forty characters are more than a string usually stores inline,
    // so a freed capture would show.
    tween->SetOnUpdate([&, text = std::string(40, 'a')] {
        tween->SetOnUpdate(note('b'));
        trace += text.back();
    });
    tween->SetOnCancel([&] {
        trace += 'x';
        // Clears the very handle that was passed to Cancella and cancels everything again from
        // within. The x must still appear once.
        tween = nullptr;
        VelmoTween::CancellaTutti();
    });
    tick(2);
    VelmoTween::Cancella(tween);
    EXPECT_EQ(trace, "abx");
    EXPECT_EQ(active(), 0);
}

TEST_F(TweenTimingTest, AFailingCallbackIsReportedOnceAndStopsNothing) {
    VelmoTween::DelayedCall(node, [] { throw std::runtime_error("broken"); }, 0);
    VelmoTween::DelayedCall(node, note('a'), 0);
    tick(3);
    // One report in three ticks: the failed call is not tried again, and the next tween runs as
    // usual.
    EXPECT_EQ(takeErrors("\"Target\" failed: broken"), 1);
    EXPECT_EQ(trace, "a");
}

TEST_F(TweenTimingTest, CancelsByNodeAreSilentAndCancelsByRecordAreNot) {
    const TweenRef stubborn = VelmoTween::Scala(node, 2, 1)->SetNonCancellabile().SetOnCancel(note('x'));
    const TweenRef plain = idle()->SetOnCancel(note('p'));
    VelmoTween::MuoviX(node, 1, 1)->SetOnCancel(note('x'));
    VelmoTween::Scala(makeNode("Other"), 2, 1);

    VelmoTween::Cancella(stubborn);
    VelmoTween::Cancella(TweenRef());
    VelmoTween::Cancella(node, TipoTween::Muovi);
    EXPECT_FALSE(VelmoTween::IsTweening(node, TipoTween::Muovi));
    // The stubborn tween, the plain one and the one on the other node. Cancelling by record spared
    // the first, and an empty ref did nothing.
    EXPECT_EQ(active(), 3);
    // By node, even the tween marked as not cancellable goes, and no callback runs.
    VelmoTween::Cancella(node);
    EXPECT_FALSE(VelmoTween::IsTweening(node));
    EXPECT_EQ(trace, "");

    tick();
    // Already removed, yet cancelling it through its record still runs its callback.
    VelmoTween::Cancella(plain);
    EXPECT_EQ(trace, "p");
    EXPECT_EQ(active(), 1);
}

TEST_F(TweenTimingTest, CancellingAllGoesBackwardsAndSparesWhatItsCallbacksStart) {
    idle()->SetOnCancel(note('a'));
    const TweenRef middle = idle()->SetOnCancel(note('b'));
    TweenRef fresh;
    idle()->SetOnCancel([&] {
        // The sweep starts from the newest tween, so middle is cancelled from inside it and must
        // not note b a second time. The tween started here has to survive.
        middle->Cancella();
        fresh = idle();
    });
    VelmoTween::CancellaTutti(TipoTween::Scala);
    EXPECT_EQ(active(), 3);
    VelmoTween::CancellaTutti();
    EXPECT_EQ(trace, "ba");
    EXPECT_TRUE(VelmoTween::IsTweening(fresh));
}

TEST_F(TweenTimingTest, ADestroyedTargetEndsAllItsTweens) {
    VelmoTween::DelayedCall(node, note('x'), kTick)->SetOnCancel(note('c'));
    idle()->SetNonCancellabile();
    idle()->SetOnCancel(node, note('x'));
    VelmoTween::Alpha(Ref<Node>(), 0, 1)->SetOnCancel(note('n'));
    node->destroy();
    tick(2);
    // n comes from the tween without a node and c from the delayed call. The x callback bound to
    // the destroyed node stays silent, and the call itself is not made.
    EXPECT_EQ(trace, "nc");
    EXPECT_EQ(active(), 0);
}

TEST_F(TweenTimingTest, RivalsAreSettledAtTheFirstStepWithoutCallbacks) {
    const TweenRef old = VelmoTween::Scala(node, 2, 1)->SetOnCancel(note('x'));
    const TweenRef otherKind = idle();
    const TweenRef winner = VelmoTween::Scala(node, 3, 1)->SetDelay(1).SetCancellaTweenSimili();
    // Rivals are removed on the winner's first step, not when it is made and not after its delay.
    EXPECT_TRUE(VelmoTween::IsTweening(old));
    tick();
    // This one gives way instead: a Scala tween is already running on the node, so it drops out
    // without a callback.
    const TweenRef shy = VelmoTween::Scala(node, 4, 1)->SetIgnoraSeIsTweening().SetOnCancel(note('x'));
    tick();
    EXPECT_FALSE(VelmoTween::IsTweening(old) || VelmoTween::IsTweening(shy));
    EXPECT_EQ(trace, "");

    // Called directly, this removes the tweens of the same kind with their callbacks, the winner
    // itself included. The other kind stays.
    winner->SetOnCancel(note('w')).RimuoviTweenUguali();
    EXPECT_EQ(trace, "w");
    EXPECT_TRUE(VelmoTween::IsTweening(otherKind));
}

TEST_F(TweenTimingTest, AKeptTweenCompletesOnceAndStaysListedUntilSwept) {
    VelmoTween::Scala(node, 2, kTick)->SetNonEliminareOnComplete().SetOnComplete(note('c'));
    tick(5);
    EXPECT_EQ(trace, "c");
    VelmoTween::Instance()->StampaTweenAttivi();
    // Removes the finished tween that was kept, so the second listing finds nothing.
    VelmoTween::CancellaTweenCompletati();
    VelmoTween::Instance()->StampaTweenAttivi();
    EXPECT_EQ(takeInfos("Target  di Tipo Scala"), 1);
    EXPECT_EQ(takeInfos("Nessun tween attivo!"), 1);
}

TEST_F(TweenTimingTest, ShutdownMakesNoEngineAndLeavesHandlesHarmless) {
    struct LastWords : Component {
        void onDestroy() override {
            VelmoTween::Cancella(node());
            // Called during teardown. It must still return a tween that can be chained, without
            // bringing up a new engine.
            VelmoTween::Punch(node())->SetDelay(1);
        }
    };
    const TweenRef survivor = idle();
    node->add<LastWords>();
    // One node is kept across scenes and the other is not, so teardown is covered for both sorts.
    node->keepAcrossScenes();
    makeNode("Early").add<LastWords>();
    restartWorld();
    EXPECT_FALSE(VelmoTween::IsCreato());
    EXPECT_FALSE(VelmoTween::IsTweening(survivor));
    survivor->Cancella();
    // A single creation message proves that no second engine was made during the shutdown.
    EXPECT_EQ(takeInfos("SINGLETON: VelmoTween creato!"), 1);
}

}  // namespace
}  // namespace brenvale
