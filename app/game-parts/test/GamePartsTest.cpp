/*
 * Runs the game parts in a small test world and checks what a player would see or hear. Tests
 * place nodes, queue finger events or move things by hand, let frames or seconds pass, and then
 * read the state. Expected values follow from the parts' default settings unless a test changes
 * them.
 */
#include "app/content/impactBursts.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/touchArea.h"
#include "app/game-parts/DragRigidbody.h"
#include "app/game-parts/Joystick.h"
#include "app/game-parts/LimitaVelocita.h"
#include "app/game-parts/PartiDaColorare.h"
#include "app/game-parts/SeguiCatenaFisso.h"
#include "app/game-parts/SuonoInBaseAVelocita.h"
#include "app/game-parts/VFXManager.h"
#include "engine/input/InputQueue.h"
#include "engine/physics3d/Body3D.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

struct GameParts : WorldTest {
    Node& root = makeNode("Root");
    // Needs `root`, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    Ref<Camera> camera = camera2D(root, {9, 16}, {});

    Vec2 pixelAt(Vec2 point) const { return camera->worldToScreen(point).xy(); }
};

TEST_F(GameParts, ABurstShowsTheWedgesOfItsKindAndFreesItself) {
    build(impactBursts);
    runFrames();
    // Relies on both searches passing over inactive nodes: hidden wedges are not counted, and a
    // finished burst is not found.
    const auto wedgesShown = [] {
        return world().findFirst<Impatto>()->node().getAllBelow<SpriteRenderer>().size();
    };

    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Direzione, {}, 0.5F);
    EXPECT_EQ(wedgesShown(), 3U);
    runSeconds(1);
    EXPECT_FALSE(world().findFirst<Impatto>());

    // Asks for size 1 after a burst of 0.5, so a scale left over on a copy used again would fail
    // the last check.
    VFXManager::Instance()->EsplosioneFrontView(TipoImpatto::Radiale, {});
    EXPECT_EQ(wedgesShown(), 8U);
    EXPECT_TRUE(isNear(world().findFirst<Impatto>()->node().localScale(), Vec3::one()));
}

TEST_F(GameParts, TheWorldJoystickObeysOnlyTheFingerThatTookIt) {
    const Ref<Joystick> stick = root.child("Stick").add<Joystick>();
    stick->orientatoSuAsseY = false;
    stick->manopola = stick->node().child("Knob");
    bindHold(*touchArea2D(root, {}, {9, 16}), stick);

    InputQueue::fingerDown(1, pixelAt({0.5F, 0}));
    // The second finger lands on the same touch area while the first holds the stick, so neither
    // its press nor its release may change the direction.
    InputQueue::fingerDown(2, pixelAt({0, 3}));
    runFrames(2);
    InputQueue::fingerUp(2);
    runFrames(2);
    EXPECT_TRUE(isNear(stick->direzione, {0.5F, 0}, 0.01F));
    // Three units out is past full deflection: the direction is cut to 1, and the knob travels 1
    // unit.
    InputQueue::fingerMove(1, pixelAt({3, 0}));
    runFrames(10);
    EXPECT_TRUE(isNear(stick->manopola->position(), {1, 0}, 0.01F));

    InputQueue::fingerUp(1);
    // Longer than the 0.3 s that the knob takes to come back.
    runSeconds(0.5);
    EXPECT_TRUE(isNear(stick->direzione, {}));
    EXPECT_TRUE(isNear(stick->manopola->position(), {}));
}

TEST_F(GameParts, TheSpeedLimitLeavesExcludedAxesAlone) {
    // Without gravity, the limit alone changes the velocity.
    const Ref<Body3D> body = root.child("Ball").add<Body3D>()->setGravityScale(0).setVelocity({3, 4, 0});
    const Ref<LimitaVelocita> limit = body->node().add<LimitaVelocita>();
    limit->velocitaMassima = 2;
    limit->escludiY = true;
    runFrames();
    EXPECT_TRUE(isNear(body->velocity(), {2, 4, 0}));

    limit->escludiY = false;
    body->setVelocity({3, 4, 0});
    runFrames();
    // All of {3, 4, 0} is measured now: its length of 5 is cut to 2, a factor of 0.4.
    EXPECT_TRUE(isNear(body->velocity(), {1.2F, 1.6F, 0}));
}

TEST_F(GameParts, AChainLinkWaitsForItsHistoryAndThenTrailsByItsLag) {
    const Ref<SeguiCatenaFisso> link = root.child("Link").at({-5, 0}).add<SeguiCatenaFisso>();
    link->target = root.child("Head");
    // A hundred steps also run past the history's 60 entries, so dropping the oldest ones is
    // covered too.
    for (int step = 0; step < 100; ++step) {
        link->target->at({static_cast<float>(step), 0});
        runFrames();
        // At step 30 the history holds 31 positions and the oldest is that of step 0, so the link
        // jumps from -5 to 0.
        ASSERT_EQ(link->node().position().x, step < 30 ? -5 : step - 30);
    }
}

TEST_F(GameParts, AFlashEndsInTheSidesColour) {
    const Ref<PartiDaColorare> parts = root.add<PartiDaColorare>();
    const Ref<SpriteRenderer> shirt = root.child("Shirt").add<SpriteRenderer>();
    parts->listaSprite = {shirt};
    parts->ColoraBlu();
    parts->Lampeggia();
    // The flash colour is set directly by the call, so it shows before any frame has run.
    EXPECT_TRUE(shirt->color() == Color::white());
    runSeconds(0.5);
    EXPECT_TRUE(shirt->color() == parts->coloreBlu);
}

TEST_F(GameParts, TheSpeedSoundSwellsWithMotionAndDiesAtRest) {
    Node& blade = root.child("Blade");
    // Added before the sound part, which looks for the node's player when it is attached.
    const Ref<AudioPlayer> player = blade.add<AudioPlayer>();
    blade.add<SuonoInBaseAVelocita>();
    for (int frame = 0; frame < 60; ++frame) {
        blade.moveBy({1, 0});
        runFrames();
    }
    // One unit a frame is half of the 2 that count as full speed; 60 frames let the easing settle.
    EXPECT_NEAR(player->volume(), 0.5F, 0.01F);
    runSeconds(1);
    EXPECT_NEAR(player->volume(), 0, 0.01F);
}

TEST_F(GameParts, AFingerThatGrabbedNothingFreesNoGrab) {
    const Ref<DragRigidbody> grabber = root.add<DragRigidbody>();
    // Must match the layer of the box below, or the ray finds nothing.
    grabber->layerMask = kDefaultLayer;
    bindHold(*touchArea2D(root, {}, {9, 16}), grabber);
    // Kinematic, so the box stays under the first finger while frames pass.
    touchArea3D(root, {}, Vec3::one())->node().onLayer(kDefaultLayer).add<Body3D>()->setKinematic();

    InputQueue::fingerDown(1, pixelAt({}));
    // Misses the unit box at the origin, so this finger holds nothing, and lifting it must leave
    // the count at 1.
    InputQueue::fingerDown(2, pixelAt({3, 3}));
    InputQueue::fingerUp(2);
    runFrames(3);
    EXPECT_EQ(grabber->numeroOggettiPresi, 1);
    InputQueue::fingerUp(1);
    runFrames(2);
    EXPECT_TRUE(grabber->listaOggettiPresi.empty());
}

}  // namespace

}  // namespace brenvale
