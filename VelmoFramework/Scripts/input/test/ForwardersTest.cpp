/*
 * Checks the small components that turn something the engine reports, such as a contact, a key, a
 * first frame or a change of visibility, into events a tree can bind, and the visualiser that
 * draws the fingers. Most tests bind named listeners through hear() and compare the names heard,
 * so both the order and the number of events count.
 */
#include "VelmoFramework/Scripts/input/EventoTrigger.h"
#include "VelmoFramework/Scripts/input/InputFromKeyboard.h"
#include "VelmoFramework/Scripts/input/TriggerCollisionCallback.h"
#include "VelmoFramework/Scripts/input/VisibileCallback.h"
#include "VelmoFramework/Scripts/input/VisualizzatoreTocchi.h"
#include "VelmoFramework/Scripts/input/test/TouchTest.h"
#include "engine/render/LineRenderer.h"

namespace brenvale {
namespace {

using ForwardersTest = TouchTest;

TEST_F(ForwardersTest, CollisionsAreFilteredByTagAndImpactAndTriggersByTagAlone) {
    const auto forwarder = makeNode("Wall").add<TriggerCollisionCallback>();
    forwarder->usaTag = forwarder->usaSogliaImpatto = true;
    forwarder->compareTag.listaTag = {"Ball"};
    forwarder->sogliaImpatto = 2;
    hear(forwarder->eventiCollisione2D.eventoCollisionEnter2D, "hit");
    hear(forwarder->eventiTrigger2D.eventoTriggerEnter2D, "overlap");
    const auto forwarded = [&](const char* tag, float speed) {
        Contact2D contact;
        contact.collider = makeNode("Other").tagged(tag).add<BoxCollider2D>();
        contact.relativeVelocity = {0, speed};
        // The handlers are called by hand, which gives the exact impact speed without simulating a
        // collision. The threshold is inclusive: 2 passes and 1.99 does not, while the overlap
        // ignores speed.
        forwarder->onCollisionBegin2D(contact);
        forwarder->onTriggerBegin2D(contact);
        return heard();
    };
    EXPECT_EQ(forwarded("Ball", 2), "hit overlap");
    EXPECT_EQ(forwarded("Ball", 1.99f), "overlap");
    EXPECT_EQ(forwarded("Bat", 9), "");
}

TEST_F(ForwardersTest, EventoTriggerFiresOnEnablingAndOnItsFirstFrame) {
    build([&](Node& node) {
        const auto trigger = node.add<EventoTrigger>();
        trigger->onEnabled = true;
        hear(trigger->evento, "go");
        // A second trigger with default settings and only a run-time listener must stay silent
        // throughout.
        node.add<EventoTrigger>()->evento.listen([] { ADD_FAILURE(); });
    });
    EXPECT_EQ(heard(), "go");
    runFrames(3);
    EXPECT_EQ(heard(), "go");
}

TEST_F(ForwardersTest, AHeldKeyFiresOnce) {
    hear(makeNode("Back").add<InputFromKeyboard>()->callback, "back");
    InputQueue::keyDown(Key::Space);
    InputQueue::keyDown(Key::Escape);
    // Both keys stay down for all five frames, yet one event is expected.
    runFrames(5);
    EXPECT_EQ(heard(), "back");
}

TEST_F(ForwardersTest, VisibileCallbackFollowsTheCamerasView) {
    build([&](Node& node) {
        const auto watcher = node.add<VisibileCallback>();
        hear(watcher->eventoOnVisible, "in").hear(watcher->eventoOnInvisible, "out");
        // The line gives the node something to be seen by; the view is 10 units wide, so a camera
        // moved by 50 has lost it.
        node.add<LineRenderer>()->setPoints({{0, 0, 0}, {1, 0, 0}});
    });
    runFrames(2);
    camera->node().moveBy({50, 0, 0});
    runFrames(2);
    EXPECT_EQ(heard(), "in out");
}

TEST_F(ForwardersTest, TheVisualiserShowsAHaloForEachOfSeveralFingersAndTheMarkerForOne) {
    Node& root = makeNode("Touches");
    const auto shown = root.add<VisualizzatoreTocchi>();
    shown->numeroDitaMassime = 4;
    shown->modelloDito = root.child("Finger");
    shown->modelloAlone = root.child("Halo", [](Node&) {});
    shown->targetDito = root.child("Target").at(pixel({4, 1}));
    shown->containerAloni = root.child("Halos");
    const auto halos = [&] { return std::ranges::count_if(shown->listaAloni, &Node::isActive); };

    for (int finger = 1; finger <= 5; ++finger) down(finger, {0, static_cast<float>(finger)});
    EXPECT_EQ(halos(), 4);
    EXPECT_FALSE(shown->modelloDito->isActive());
    // Lifted within one frame, so the count falls from 5 straight to 2 and the spare halos must go
    // together.
    for (const int finger : {3, 4, 5}) InputQueue::fingerUp(finger);
    runFrames(2);
    EXPECT_EQ(halos(), 2);
    EXPECT_TRUE(isNear(shown->listaAloni[1]->position(), pixel({0, 2})));

    up(2);
    runFrames();
    EXPECT_EQ(halos(), 0);
    EXPECT_TRUE(shown->modelloDito->isActive());
    // The remaining finger is at (0, 1) and the target at (4, 1), so the marker's up axis points
    // right.
    EXPECT_TRUE(isNear(shown->modelloDito->up(), Vec3::right()));
}

}  // namespace
}  // namespace brenvale
