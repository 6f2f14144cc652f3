/*
 * Runs entry and exit transitions on a small pop-up and checks poses, callbacks and the active
 * state at chosen moments. Most tests build the node with popUp(), start a direction with Appari
 * or Scompari, advance time, and compare the string that the note() callbacks have built up, which
 * shows both which callbacks ran and in what order. The waits are a little longer than the 0.2 s
 * of a channel, or shorter where a direction is to be cut off. The last tests cover an interface
 * panel and a node without a transition.
 */
#include "VelmoFramework/Scripts/interface/Transizione.h"
#include "VelmoFramework/Scripts/tween/VelmoTween.h"
#include "engine/input/Screen.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

class TransizioneTest : public WorldTest {
public:
    /// At (1, 2) with scale 2; it grows in and shrinks out in 0.2 s.
    static Ref<Transizione> popUp(const std::function<void(Transizione&)>& setUp = {},
                                  Ref<Node> parent = {}) {
        // The tree is a recipe that instantiate() runs, so setUp changes the component while its
        // node is being built. The lambda holds its own copy of setUp.
        const Tree tree = [setUp](Node& node) {
            node.at({1, 2}).scaled(2).add<AlphaGroup>(0.8f);
            const auto made = node.add<Transizione>();
            made->animazioneEntrata.SCALA = made->animazioneUscita.SCALA = true;
            if (setUp) setUp(*made);
        };
        return instantiate("PopUp", tree, parent).get<Transizione>();
    }

    // The action keeps a pointer to the fixture and must not outlive the test.
    Action note(const std::string& text) {
        return [this, text] { notes += text; };
    }

    std::string notes;
};

TEST_F(TransizioneTest, TheEntryRunsToTheStartPoseAndEndsWithItsLongestChannel) {
    const auto pop = popUp([](Transizione& made) {
        Transizione::AnimazioneCompleta& entry = made.animazioneEntrata;
        entry.MOVIMENTO = entry.ROTAZIONE = entry.OPACITA = true;
        // The scale channel ends at 0.5 + 0.2 = 0.7 s, the others at 0.2 s. At 0.45 s the others
        // are therefore home while the scale still waits at zero, and the end comes before the 0.8
        // s check.
        entry.scala.parametri.delay = 0.5f;
        entry.movimento.vettoreMovimento = {10, 0};
        entry.rotazione.rotazione = {0, 0, 90};
    });
    Node& node = pop->node();
    pop->animazioneEntrata.eventoAnimazioneIniziata.evento.bind(note("start "));
    pop->animazioneEntrata.eventoAnimazioneFinita.evento.bind(note("end "));
    pop->Appari(note("first"));
    // Refused, because the entry is already running: neither its callback nor a second start event
    // shows up in the notes.
    pop->Appari(note("second"));
    // The entry begins displaced: (1, 2) + (10, 0) = (11, 2), turned by 90 degrees and fully
    // transparent.
    EXPECT_TRUE(isNear(node.position(), {11, 2}));
    EXPECT_TRUE(isNear(node.right(), Vec3::up()));
    EXPECT_EQ(node.get<AlphaGroup>()->alpha(), 0);

    runSeconds(0.45);
    EXPECT_TRUE(isNear(node.position(), {1, 2}));
    EXPECT_TRUE(isNear(node.right(), Vec3::right()));
    EXPECT_FLOAT_EQ(node.get<AlphaGroup>()->alpha(), 0.8f);
    EXPECT_TRUE(isNear(node.localScale(), Vec3::zero()));
    EXPECT_EQ(notes, "start ");
    runSeconds(0.35);
    EXPECT_TRUE(isNear(node.localScale(), {2, 2, 2}));
    EXPECT_EQ(notes, "start end first");
}

TEST_F(TransizioneTest, TheExitMovesInRealTimeButEndsInScaledTime) {
    const auto pop = popUp([](Transizione& made) {
        made.animazioneUscita.MOVIMENTO = true;
        made.animazioneUscita.movimento.vettoreMovimento = {0, 5};
    });
    Time::setScale(0);
    runFrames();
    // The exit aims from the start pose, not from here: (1, 2) + (0, 5) = (1, 7).
    pop->node().setPosition({7, 7});
    // The note reads "shown", so the callback runs before the node is switched off.
    pop->Scompari([&] { notes += pop->node().isActive() ? "shown" : "hidden"; });
    runSeconds(1);
    EXPECT_TRUE(isNear(pop->node().position(), {1, 7}));
    // The movement is complete after a second of real time, but the end waits for scaled time,
    // which stands still.
    EXPECT_TRUE(pop->isDisappearing());
    Time::setScale(1);
    runSeconds(0.3);
    EXPECT_FALSE(pop->node().isActive());
    // On a node that is already hidden the exit does nothing, and the callback is not called.
    pop->Scompari(note("again"));
    runSeconds(0.3);
    EXPECT_EQ(notes, "shown");
}

TEST_F(TransizioneTest, ADirectionThatIsCutShortNeverEnds) {
    const auto pop = popUp();
    pop->Appari(note("a"));
    runSeconds(0.1);
    // Each opposite call after 0.1 s interrupts a 0.2 s direction and drops its callback, so only
    // "c" gets to its end. Disattiva() drops "d" in the same way.
    pop->Scompari(note("b"));
    runSeconds(0.1);
    pop->Appari(note("c"));
    runSeconds(0.3);
    EXPECT_TRUE(pop->node().isActive());
    pop->Scompari(false, note("d"));
    pop->Disattiva();
    runSeconds(0.3);
    EXPECT_EQ(notes, "c");
}

TEST_F(TransizioneTest, CancellingItsTweensDoesNotRefuseTheNextCall) {
    const auto pop = popUp();
    pop->Appari();
    // The tweens vanish without reaching their end. A direction that still counted as running
    // would refuse the next call, as a repeated entry is refused.
    VelmoTween::CancellaTutti();
    pop->Appari(note("in "));
    runSeconds(0.3);
    pop->Scompari();
    VelmoTween::CancellaTutti();
    // With false the node stays active once the exit has ended.
    pop->Scompari(false, note("out"));
    runSeconds(0.3);
    EXPECT_EQ(notes, "in out");
    EXPECT_TRUE(pop->node().isActive());
}

TEST_F(TransizioneTest, TheEntryUndoesChannelsThatOnlyTheExitHasEvenUnderATurnedParent) {
    const auto setUp = [](Transizione& made) {
        made.animazioneEntrata.SCALA = false;
        made.animazioneUscita.ROTAZIONE = made.animazioneUscita.OPACITA = true;
        made.animazioneUscita.rotazione.rotazione = {0, 0, 45};
    };
    const auto pop = popUp(setUp, makeNode("Far side").turned(180));
    pop->Scompari();
    runSeconds(0.3);
    pop->Appari();
    // The pose is checked without running time, since the entry has no channel to animate it back.
    // Under a parent turned by 180 degrees, the unturned node's right points left in the world.
    EXPECT_TRUE(isNear(pop->node().right(), Vec3::left()));
    EXPECT_TRUE(isNear(pop->node().localScale(), {2, 2, 2}));
    EXPECT_FLOAT_EQ(pop->node().get<AlphaGroup>()->alpha(), 0.8f);
}

TEST_F(TransizioneTest, AnEntryOnEnablingDoesNotStealTheCallersCallback) {
    const auto pop = popUp([](Transizione& made) { made.onEnabled = true; });
    EXPECT_TRUE(pop->isAppearing());
    pop->Disattiva();
    // Switching the node on starts an entry by itself through onEnabled. The caller's callback
    // must still be attached to the entry that runs.
    TransizioneExtensionMethod::Appari(pop->node(), note("in"));
    runSeconds(0.3);
    EXPECT_EQ(notes, "in");
    EXPECT_TRUE(isNear(pop->node().localScale(), {2, 2, 2}));
}

TEST_F(TransizioneTest, APanelSlidesBackToItsAnchorsAfterTheWindowIsResized) {
    for (const bool local : {false, true}) {
        Screen::setSize(540, 960);
        UiRect& panel = makeNode("Canvas").add<Canvas>()->rect().child("Panel");
        const auto slide = panel.pin(Anchor::kTopRight, {-200, -300}, {100, 100}).add<Transizione>();
        slide->animazioneEntrata.MOVIMENTO = true;
        slide->animazioneEntrata.movimento.coordinateLocali = local;
        slide->animazioneEntrata.movimento.vettoreMovimento = {500, 0};
        runFrames();
        // The resize moves the top right anchor after the start pose was read. The slide must end
        // at the anchored offset, not at the old place in the world, whichever coordinates the
        // movement uses.
        Screen::setSize(900, 1200);
        runFrames();
        slide->Appari();
        runSeconds(0.5);
        EXPECT_TRUE(isNear(panel.anchoredPosition(), {-200, -300}, 0.01f));
    }
}

TEST_F(TransizioneTest, APlainNodeIsSwitchedAtOnce) {
    Node& node = makeNode("Plain");
    // Without a transition there is nothing to play, so the node goes off even though false is
    // passed, and the callback runs at once.
    TransizioneExtensionMethod::Scompari(node, false, note("out "));
    EXPECT_FALSE(node.isActive());
    // A lambda without captures can convert to a function pointer and from there to bool. This
    // call makes sure that it is taken as the callback and not as the flag.
    TransizioneExtensionMethod::Scompari(node, [] { Log::info("no captures"); });
    EXPECT_EQ(takeInfos("no captures"), 1);
    TransizioneExtensionMethod::Appari(node, note("in"));
    EXPECT_TRUE(node.isActive());
    EXPECT_EQ(notes, "out in");
}

}  // namespace
}  // namespace brenvale
