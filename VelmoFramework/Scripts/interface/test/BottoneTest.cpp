/*
 * Drives a button with simulated touches and checks its events as one string of names, in the
 * order in which they fire. The fixture binds listeners to the button's events, the tests move the
 * pointer or call the pointer methods directly, and take() hands back what was heard since the
 * last call. Further tests cover the button inside a scrolling list, its animated channels, its
 * sounds, and the wrapper that writes to a node's texts. A test must call make() or makeInList()
 * before it uses bottone, which is empty until then.
 */
#include "VelmoFramework/Scripts/audio/AudioManager.h"
#include "VelmoFramework/Scripts/input/Touchable.h"
#include "VelmoFramework/Scripts/interface/Bottone.h"
#include "VelmoFramework/Scripts/interface/NonDrawingImage.h"
#include "VelmoFramework/Scripts/interface/Scritta.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/test/UiTest.h"
#include "tests/support/testTone.h"

namespace brenvale {
namespace {

constexpr Vec2 kMiddle{500, 1000};

struct BottoneTest : UiTest {
    Ref<Bottone> bottone;
    std::string heard;
    int keeps = 0;

    // Keeps are counted and not logged, so that the expected strings do not depend on how many
    // frames a press lasts. The long press is left unbound here, because binding it changes
    // whether a tap is heard.
    void make(UiRect& rect) {
        rect.add<NonDrawingImage>();
        bottone = rect.add<Bottone>();
        Bottone::Callback& callback = bottone->callback;
        hear(callback.onPress, "press");
        hear(callback.onTap, "tap");
        hear(callback.onRelease, "release");
        hear(callback.onExit, "exit");
        hear(callback.onBeginDrag, "begin");
        hear(callback.onDrag, "drag");
        hear(callback.onEndDrag, "end");
        callback.onKeep.evento.bind([this] { ++keeps; });
        runFrames();
    }

    /// The button is the whole of a long list.
    Ref<ScrollView> makeInList() {
        UiRect& window = canvas->rect().child("List");
        UiRect& content = window.child("Content").alongTop(20000);
        const Ref<ScrollView> list = window.add<ScrollView>(content);
        make(content.child("Card"));
        return list;
    }

    // The name is captured by value because callers pass temporaries. The listener also holds
    // `this`, so it must not fire once the fixture is gone.
    void hear(EventoWrapped& event, const std::string& name) {
        event.evento.bind([this, name] { heard += name + " "; });
    }
    // Empties the log as it reads it, so each expectation covers only the steps since the last
    // one.
    std::string take() { return std::exchange(heard, {}); }

    // Runs while `heard` and `keeps` are still alive, so a listener that fires as the world goes
    // down can still write to them.
    ~BottoneTest() override { restartWorld(); }
};

TEST_F(BottoneTest, APressTapsUnlessThePointerLeaves) {
    make(box(kMiddle));
    down(kMiddle);
    move(kMiddle + Vec2{60, 0});
    up();
    EXPECT_EQ(take(), "press begin drag tap release end ");

    down(kMiddle);
    // Leaving costs the press its tap for good: coming back only gives another drag, and the
    // release then comes without a tap.
    move({900, 1000});
    keeps = 0;
    move(kMiddle);
    up();
    EXPECT_EQ(take(), "press exit begin drag drag release end ");
    EXPECT_EQ(keeps, 1);

    down(kMiddle);
    // Switching interaction off in mid-press lets that press finish with its tap; the next one is
    // ignored.
    bottone->DisattivaInterazione();
    up();
    tap(kMiddle);
    EXPECT_EQ(take(), "press tap release ");
}

TEST_F(BottoneTest, OnlyALongPressBoundByTheTreeReplacesTheTap) {
    make(box(kMiddle));
    Time::setScale(0);
    // A listener added at run time does not count as a binding, so even a hold of one second ends
    // in a tap.
    bottone->callback.onLongPress.AddRuntimeListener([] {});
    down(kMiddle);
    runSeconds(1);
    up();
    EXPECT_EQ(take(), "press tap release ");

    hear(bottone->callback.onLongPress, "long");
    bottone->OnPointerDown();
    // Eight frames of 0.0625 s make 0.5 s. Both numbers are exact in binary, so no rounding error
    // can push the sum past the threshold. The time scale is still 0, so the hold is measured in
    // real time.
    runFrames(8, 0.0625);
    EXPECT_EQ(take(), "press ") << "exactly the threshold is not enough";
    runSeconds(1);
    bottone->OnPointerUp();
    EXPECT_EQ(take(), "long release ");
}

TEST_F(BottoneTest, DisablingEndsThePress) {
    make(box(kMiddle));
    down(kMiddle);
    // The press closes with an exit and no release, and neither the pointer going up nor the node
    // coming back adds an event.
    bottone->node().setActive(false);
    up();
    bottone->node().setActive(true);
    keeps = 0;
    runFrames(3);
    EXPECT_EQ(take(), "press exit ");
    EXPECT_EQ(keeps, 0);
    tap(kMiddle);
    EXPECT_EQ(take(), "press tap release ");
}

TEST_F(BottoneTest, InAListADragScrollsAndNeitherItNorTheCatchTaps) {
    const Ref<ScrollView> list = makeInList();
    down({500, 300});
    // Nine moves, up to y = 840. The list takes the drag over once it has begun, so the button
    // hears an exit and a release, but no drag, tap or end.
    for (float y = 360; y < 900; y += 60) move({500, y});
    up();
    EXPECT_EQ(take(), "press begin exit release ");
    EXPECT_LT(list->normalizedPosition(), 0.98F);
    ASSERT_TRUE(list->isRushing());

    // The list is still rushing, so this touch only stops it; the next tap reaches the button.
    tap(kMiddle);
    EXPECT_EQ(take(), "");
    EXPECT_EQ(list->velocity(), 0);
    tap(kMiddle);
    EXPECT_EQ(take(), "press tap release ");
}

TEST_F(BottoneTest, ATouchableCanWorkIt) {
    make(box(kMiddle));
    makeNode("Camera").at({0, 0, -10}).add<Camera>();
    Node& pad = makeNode("Pad");
    pad.add<CircleCollider2D>(1.0F);
    const Ref<Touchable> touchable = pad.add<Touchable>();
    touchable->layerMask = LayerMask::all();
    touchable->eventiTocco.onPress.bind(bottone, &Bottone::OnPointerDown);
    touchable->eventiTocco.onRelease.bind(bottone, &Bottone::OnPointerUp);
    runFrames();
    tap({540, 800});
    EXPECT_EQ(take(), "press tap release ");
}

TEST_F(BottoneTest, EveryChannelAnimatesInRealTimeAndComesBackToRest) {
    make(box(kMiddle));
    Node& node = bottone->node();
    const Ref<Graphic> graphic = node.get<Graphic>();
    const Vec3 rest = node.localPosition();
    graphic->setColor(Color::red());
    Bottone::Elemento& elemento = bottone->AggiungiElementoRuntime(Bottone::Elemento(node));
    elemento.SCALA = elemento.MOVIMENTO = elemento.ROTAZIONE = elemento.COLORE = true;
    elemento.movimento.valorePremuto = {0, -8, 0};
    elemento.rotazione.valorePremuto = {0, 0, 10};
    // Saved after the graphic turns red, since red is the colour that the release must bring back.
    bottone->SalvaValoriIniziali();
    Time::setScale(0);

    down(kMiddle);
    runSeconds(0.3);
    EXPECT_TRUE(isNear(node.localScale(), Vec3::one() * 1.2F));
    EXPECT_TRUE(isNear(node.localPosition(), rest + Vec3{0, -8, 0}));
    EXPECT_NEAR(node.localEuler().z, 10, 0.01);
    EXPECT_EQ(graphic->color(), Color::white());
    up();
    runSeconds(0.3);
    EXPECT_TRUE(isNear(node.localPosition(), rest));
    EXPECT_EQ(graphic->color(), Color::red());

    // No frame runs before the checks, so the disabled look has to be applied at once and not
    // animated.
    bottone->Disattiva(true);
    EXPECT_FALSE(bottone->IsInteractable());
    EXPECT_TRUE(isNear(node.localScale(), Vec3::one() * 0.8F));
    EXPECT_EQ(graphic->color(), Color::grey());

    // From here the channel drives the size of the rectangle, so its value means 300 by 100 units
    // and not a factor.
    elemento.scala.usaRectTransform = true;
    elemento.scala.valoreIniziale = {300, 100, 0};
    bottone->Attiva();
    runSeconds(0.3);
    EXPECT_TRUE(isNear(graphic->rect().size(), {300, 100, 0}));
}

TEST_F(BottoneTest, EachStepPlaysItsOwnSound) {
    const Ref<AudioManager> audio = makeNode("Audio").add<AudioManager>();
    make(box(kMiddle));
    bottone->suono.onPress.suono = testTone(1);
    bottone->suono.onTap.suono = testTone(2);
    tap(kMiddle);
    EXPECT_FALSE(audio->IsChannelPlaying(0));
    bottone->SUONO = true;
    tap(kMiddle);
    EXPECT_EQ(audio->canali[0]->clip(), testTone(1));
    EXPECT_EQ(audio->canali[1]->clip(), testTone(2));
}

using ScrittaTest = UiTest;

TEST_F(ScrittaTest, WritesEveryWrappedTextAndBearsHavingNone) {
    UiRect& rect = box(kMiddle);
    const Ref<UiText> label = rect.add<UiText>("ui", 20.0F);
    const Ref<WorldText> mesh = rect.add<WorldText>("world");
    const Scritta both(rect.node());
    // With both kinds of text on the node, reading gives the interface one, while writing reaches
    // both.
    EXPECT_EQ(both.text(), "ui");
    both.SetText("ciao");
    Scritta(mesh).SetSize(3);
    EXPECT_EQ(label->text() + mesh->text(), "ciaociao");
    EXPECT_EQ(mesh->fontSize(), 3);
    EXPECT_EQ(label->fontSize(), 20);

    const Scritta none(makeNode("Bare"));
    none.SetText("ciao");
    EXPECT_EQ(none.text(), "");
    EXPECT_FALSE(none.HasOggetto() || none.IsInizializzata());
    EXPECT_EQ(takeWarnings("SCRITTA"), 1);
}

}  // namespace
}  // namespace brenvale
