/*
 * Drives shakers by constant intensity, by impulses and by zones, and checks either how far the
 * node strays from its rest position or the intensity reported. The shaker gathers its sources as
 * frames run, so the checks follow a `runFrames` or `runSeconds` wherever a result needs time.
 */
#include "VelmoFramework/Scripts/motion/Shaker.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "tests/support/WorldTest.h"

namespace brenvale {
namespace {

using ShakerTest = WorldTest;

Ref<VolumeShaker> zoneAt(Vec3 position) {
    return makeNode("Zone").at(position).add<VolumeShaker>();
}

TEST_F(ShakerTest, TremblesAtItsIntensityAndComesHomeWhenTurnedOff) {
    Node& node = makeNode("Turret").at({1, 2, 3});
    const Ref<Shaker> shaker = node.add<Shaker>();
    shaker->usaCostante = true;
    shaker->intensitaCostante = 0.2F;
    runFrames();
    for (int frame = 0; frame < 5; ++frame) {
        const Vec3 before = node.position();
        runFrames();
        EXPECT_NE(node.position(), before);
        // The distance is taken from the rest position, not from the last frame, so shaking that
        // piled up from frame to frame would fail here.
        EXPECT_NEAR(distance(node.position(), {1, 2, 3}), 0.2, 1e-4);
    }
    shaker->Disattiva();
    runFrames(2);
    EXPECT_TRUE(isNear(node.position(), {1, 2, 3}));
}

TEST_F(ShakerTest, AnInterfaceNodeStaysAboutItsAnchoredPosition) {
    UiRect& rect = makeNode("Panel").add<UiRect>()->child("Score").pin(Anchor::kTopRight, {-5, -5}, {10, 10});
    const Ref<Shaker> shaker = rect.add<Shaker>();
    shaker->Attiva();
    shaker->OneShot(1, 1);
    for (int frame = 0; frame < 3; ++frame) {
        runFrames();
        EXPECT_LE(distance(rect.anchoredPosition(), Vec2{-5, -5}), 1);
    }
    shaker->Disattiva();
    runFrames(2);
    EXPECT_TRUE(isNear(rect.anchoredPosition(), {-5, -5}));
}

TEST_F(ShakerTest, ImpulsesAddUpToOneAndEndOneByOne) {
    const Ref<Shaker> shaker = makeNode("Rig").add<Shaker>();
    shaker->Disattiva();
    // An impulse sent while the shaker is off is dropped, not kept for when it is turned on again.
    shaker->OneShot();
    shaker->Attiva();
    EXPECT_TRUE(shaker->listaOneShot.empty());

    shaker->OneShot(1, 0);
    shaker->OneShot(0.5F, 0.01F, Curve::constant(1));
    shaker->OneShot(0.8F, 1);
    runFrames();
    // The three add up to 2.3 and are capped at 1. Even the one with no duration counts for this
    // first frame.
    EXPECT_EQ(shaker->intensita(), 1);
    runFrames();
    EXPECT_NEAR(shaker->intensita(), 0.8, 1e-3);
    runFrames(28);
    // Thirty frames have now run, half of the last impulse's second: 0.8 * (1 - 0.25) = 0.6.
    EXPECT_NEAR(shaker->intensita(), 0.6, 1e-3);
    runSeconds(1);
    EXPECT_TRUE(shaker->listaOneShot.empty());
}

TEST_F(ShakerTest, OnlyLiveZonesInRangeCount) {
    const Ref<Shaker> shaker = makeNode("Rig").add<Shaker>();
    // Keeps the shaker from moving its own node, so the distance to the live zone stays exactly 5.
    shaker->modificatoreIntensita = Vec3::zero();
    shaker->usaVolumi = true;
    shaker->metodoRicercaVolumi = Shaker::TipoRicercaVolumi::Continua;
    zoneAt({})->setEnabled(false);
    zoneAt({})->node().hidden();
    zoneAt({})->attivo = false;
    // A constant falloff would give this zone full strength at any distance, so only the range
    // check can leave it out.
    zoneAt({11, 0, 0})->curvaFalloff = Curve::constant(1);
    const Ref<VolumeShaker> live = zoneAt({5, 0, 0});
    runSeconds(0.9);
    // The repeated search has not come round yet after 0.9 s; it has by 1.1 s.
    EXPECT_EQ(shaker->intensita(), 0);
    runSeconds(0.2);
    EXPECT_FLOAT_EQ(shaker->intensita(), 0.375F);
    live->node().destroy();
    runFrames(2);
    EXPECT_EQ(shaker->intensita(), 0);
}

TEST_F(ShakerTest, ZonesAnnounceThemselvesToObserversOnly) {
    const Ref<Shaker> manual = makeNode("Manual").add<Shaker>();
    const Ref<Shaker> observer = makeNode("Observer").hidden().add<Shaker>();
    observer->metodoRicercaVolumi = Shaker::TipoRicercaVolumi::Observer;
    zoneAt({})->mandaEventiObserver = true;
    const Ref<VolumeShaker> zone = zoneAt({});
    zone->mandaEventiObserver = true;
    runFrames();
    // Announcing the same zone again must not list it twice: the two entries are the two zones.
    zone->RegistraVolume();
    EXPECT_EQ(observer->listaVolumi.size(), 2U);
    EXPECT_TRUE(manual->listaVolumi.empty());
    zone->node().destroy();
    runFrames();
    EXPECT_EQ(observer->listaVolumi.size(), 1U);
}

TEST_F(ShakerTest, WarnsWhenPutOnACamera) {
    makeNode("Camera").add<Camera>()->node().add<Shaker>();
    EXPECT_EQ(takeWarnings("CAMERA SHAKER"), 1);
}

}  // namespace
}  // namespace brenvale
