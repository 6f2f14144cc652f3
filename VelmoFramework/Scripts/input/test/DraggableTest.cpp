/*
 * Drives Draggable through touches: the fixture wires a Touchable's press, keep and release to it,
 * and the fingers of TouchTest then grab, pull and throw the body. Pucks cover 2D physics and
 * crates 3D. The tests read back the drag, the velocity, the grips and the begin and end events,
 * which belong to the piece as a whole and not to each finger.
 */
#include "VelmoFramework/Scripts/input/Draggable.h"
#include "VelmoFramework/Scripts/input/test/TouchTest.h"
#include "engine/physics3d/BoxCollider3D.h"

namespace brenvale {
namespace {

class DraggableTest : public TouchTest {
public:
    Ref<Draggable> draggableOn(Node& node) {
        const auto made = node.add<Draggable>();
        EventiTocco& events = touchableOn(node)->eventiTocco;
        events.onPress.bind(made, &Draggable::OnPress);
        events.onKeep.bind(made, &Draggable::OnKeep);
        events.onRelease.bind(made, &Draggable::OnRelease);
        hear(made->eventoOnBeginDrag, "begin").hear(made->eventoOnEndDrag, "end");
        return made;
    }

    // Without gravity a velocity can come only from the pull. The drag of 0.5 is there to be
    // recognised when the release restores it.
    Ref<Draggable> puck(Vec3 at = {}) {
        Node& node = makeNode("Puck").at(at);
        node.add<Body2D>()->setGravityScale(0).setDrag(0.5f);
        node.add<BoxCollider2D>(Vec2{2, 2});
        return draggableOn(node);
    }

    Ref<Draggable> crate() {
        Node& node = makeNode("Crate");
        node.add<Body3D>()->setGravityScale(0).lockRotation();
        node.add<BoxCollider3D>();
        return draggableOn(node);
    }
};

TEST_F(DraggableTest, IsHeldFromTheFirstPressToTheLastReleaseAndThenThrown) {
    const auto piece = puck();
    piece->modificatorePotenzaThrow = 1.5f;
    down(1, {-0.5f, 0});
    down(2, {0.5f, 0});
    up(1);
    EXPECT_EQ(heard(), "begin");
    EXPECT_EQ(piece->myRigid2D->drag(), 5);

    piece->myRigid2D->setVelocity({2, 0});
    // Called directly and not through up(2), so that no physics step alters the velocity first: 2
    // times the throw factor of 1.5 gives 3.
    piece->OnRelease(*ToccoRef(piece->listaVincoli.at(0).tocco));
    EXPECT_EQ(heard(), "end");
    EXPECT_EQ(piece->myRigid2D->drag(), 0.5f);
    EXPECT_TRUE(isNear(piece->myRigid2D->velocity(), {3, 0, 0}));
}

TEST_F(DraggableTest, PullsInProportionToTheDistanceUpToTheCap) {
    // One unit pulls with 50; four units would pull with 200 but stop at the cap of 100.
    const std::pair<float, float> cases[] = {{1, 50}, {4, 100}};
    for (const auto& [reach, force] : cases) {
        const auto piece = puck();
        piece->opzioniRigidbodyPreso = {0, 0};
        down(1, {0, 0});
        move(1, {reach, 0});
        runFrames();
        EXPECT_NEAR(piece->myRigid2D->velocity().x, force * kPhysicsStep, 0.01);
        piece->node().destroy();
        up(1);
    }
}

TEST_F(DraggableTest, AStepBeforeTheFirstKeepPullsNowhere) {
    // Placed away from the origin, so that a grip whose target was still zero would show up as a
    // velocity.
    const auto piece = puck({3, 2});
    piece->node().get<Touchable>()->CreaToccoVirtuale({3.5f, 2}, true);
    runFrames();
    EXPECT_EQ(piece->numeroVincoli(), 1);
    EXPECT_TRUE(isNear(piece->myRigid2D->velocity(), Vec3::zero(), 0.001f));
}

TEST_F(DraggableTest, RefusesPressesAndDropsGripsWithoutEvents) {
    const auto piece = puck();
    piece->ignoraKinematic = true;
    piece->node().get<Body2D>()->setKinematic();
    down(1, {0, 0});
    up(1);
    EXPECT_EQ(heard(), "");

    piece->ignoraKinematic = false;
    piece->vincoliMassimiSuOggetto = 1;
    down(1, {0, 0});
    down(2, {0.5f, 0});
    EXPECT_EQ(piece->numeroVincoli(), 1);
    // Drops the grip silently: no end is heard, and the held drag of 5 stays on the body.
    piece->DistruggiTuttiVincoli();
    up(1);
    EXPECT_EQ(heard(), "begin");
    EXPECT_EQ(piece->myRigid2D->drag(), 5);
}

TEST_F(DraggableTest, UnderAPerspectiveCameraTheGrabbedPointComesToRestUnderTheFinger) {
    camera->setPerspective(60);
    const auto piece = crate();
    down(1, {0, 0});
    move(1, {2, 1});
    runSeconds(4);
    // The camera stands at z -10 and the grabbed front face at -0.5, hence the expected depth of
    // 9.5.
    const Vec3 grabbed = piece->node().toWorld({0, 0, -0.5f});
    EXPECT_TRUE(isNear(camera->worldToScreen(grabbed), {pixel({2, 1}), 9.5f}, 0.5f));
}

TEST_F(DraggableTest, ColliderTargetsAreLimitedAndStayWhenBlockedOrMissed) {
    constexpr Layer kGround{8};
    constexpr Layer kFence{9};
    makeNode("Ground").at({0, 0, 4.5f}).onLayer(kGround).add<BoxCollider3D>(Vec3{8, 8, 1});
    makeNode("Fence").at({-3, 0, 2}).onLayer(kFence).add<BoxCollider3D>();
    const auto piece = crate();
    piece->potenza = 0;
    piece->centerOfMass = true;
    piece->modalita = Draggable::Modalita::TriggerCollider;
    piece->layerMaskCollider = kGround;
    piece->bloccaRaycastSuCertiLayerMask = true;
    piece->layerMaskBloccaRaycast = kFence;
    down(1, {0, 0});
    const auto targetAt = [&](Vec2 point) {
        move(1, point);
        return piece->listaVincoli.at(0).posizione;
    };
    // The ground's near face lies at z 4 and reaches x 4. The first point hits it, the second
    // misses it and the third meets the fence, so the last two keep the first target.
    for (const Vec2 point : {Vec2{3, 0}, Vec2{4.5f, 0}, Vec2{-3, 0}}) {
        EXPECT_TRUE(isNear(targetAt(point), {3, 0, 4}, 0.01f));
    }
    piece->limitaDistanzaMassimaVincolo = true;
    piece->opzioniDistanzaMassima = {2.5f, true, Asse::Z};
    // The target (3, 0, 4) is 5 away from the crate. Cut to 2.5 it becomes (1.5, 0, 2), and the
    // exempt z axis then keeps its 4.
    EXPECT_TRUE(isNear(targetAt({3, 0}), {1.5f, 0, 4}, 0.01f));
}

TEST_F(DraggableTest, WithoutABodyItComplainsOnceAndCannotBeGrabbed) {
    Node& node = makeNode("Picture");
    node.add<BoxCollider2D>();
    const auto piece = draggableOn(node);
    down(1, {0, 0});
    runFrames(2);
    EXPECT_EQ(takeErrors("DRAGGABLE: il gameobject non ha Rigidbody!"), 1);
    EXPECT_EQ(piece->numeroVincoli(), 0);
}

}  // namespace
}  // namespace brenvale
