/*
 * Checks lines, trails and particle emitters by setting them on a node, stepping the world where
 * time matters, and then looking at pixels, bounds or particle counts. One unit is ten pixels, so
 * half a unit is well clear of an edge. Stepping does not refresh the picture, so draw() must come
 * before seenAt().
 */
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/test/DrawingTest.h"

namespace brenvale {
namespace {

using EffectsTest = DrawingTest;

TEST_F(EffectsTest, ALocalLineFollowsItsNodeWithRoundEndsAndCorners) {
    const Ref<LineRenderer> line = makeNode("Line").at({0, 3}).add<LineRenderer>();
    line->setWorldSpace(false)
        .setPoints({{-2, 0}, {2, 0}, {2, 0}, {2, -6}})
        .setWidth(2)
        .setColor(Color::red());
    draw();
    // The line runs at y 3 from x -2 to 2, then down to (2, -3), and reaches one unit to each
    // side. (-2.8, 3) lies 0.8 past its end, in the round cap.
    for (const Vec3 inside : {Vec3{0, 3.8f}, {-2.8f, 3}, {2.5f, 3.5f}, {2, -3.8f}}) {
        EXPECT_TRUE(looksLike(seenAt(inside), Color::red()));
    }
    // The last two points are 1.27 from the end and the corner, so a square cap or a sharp corner
    // would colour them.
    for (const Vec3 outside : {Vec3{0, 4.2f}, {-2.9f, 3.9f}, {2.9f, 3.9f}}) {
        EXPECT_TRUE(looksLike(seenAt(outside), Color::white()));
    }
}

TEST_F(EffectsTest, ATrailLeavesAGapWhileOffAndFadesAway) {
    Node& node = makeNode("Puck");
    const Ref<TrailRenderer> trail = node.add<TrailRenderer>();
    trail->setLifetime(1).setWidth(1).setColor(Color::red());
    for (int y = -8; y <= 8; ++y) {
        trail->setEmitting(y < -2 || y > 2);
        node.at({0, static_cast<float>(y)});
        runFrames();
    }
    draw();
    EXPECT_TRUE(looksLike(seenAt({0, -6}), Color::red()));
    EXPECT_TRUE(looksLike(seenAt({0, 0}), Color::white()));
    EXPECT_TRUE(looksLike(seenAt({0, 6}), Color::red()));

    runSeconds(1.1);
    draw();
    EXPECT_EQ(std::ranges::count(picture.pixels, Color32::from(Color::white())), 100 * 200);
}

TEST_F(EffectsTest, AClearedTrailDoesNotJoinTheOldPlaceToTheNew) {
    Node& node = makeNode("Puck").at({0, -8});
    const Ref<TrailRenderer> trail = node.add<TrailRenderer>();
    runFrames(3);
    trail->clear();
    node.at({0, 8});
    runFrames(3);
    EXPECT_GT(trail->bounds().min.y, 7);
}

TEST_F(EffectsTest, ABurstAppearsWhereTheNodeEndsUpAndLeavesTheMatchsGeneratorAlone) {
    Node& node = makeNode("Splash");
    const ParticleStyle style{.burst = 10, .lifetime = 0.5f, .speed = 0, .size = 1};
    const Ref<ParticleEmitter> emitter = node.add<ParticleEmitter>(style);
    const Ref<ParticleEmitter> layer = node.child("Foam").at({0, -5}).add<ParticleEmitter>(style);
    // A copy taken before the burst: its next bits match the shared stream's later only if the
    // emitters drew nothing from that.
    RandomStream untouched = Random::stream();
    emitter->setStartColor(Color::blue()).play();
    node.at({2, 2});
    runFrames();
    draw();
    EXPECT_TRUE(looksLike(seenAt({2, 2}), Color::blue()));
    // Only the parent was told to play; the child's burst shows that play() reaches it too.
    EXPECT_EQ(layer->particleCount(), 10);
    EXPECT_EQ(Random::stream().nextBits(), untouched.nextBits());
    runSeconds(0.6);
    EXPECT_FALSE(emitter->isPlaying());
}

TEST_F(EffectsTest, ALoopFlowsAtItsRateUntilTurnedOffOrStopped) {
    const Ref<ParticleEmitter> emitter = makeNode("Smoke").add<ParticleEmitter>(
        ParticleStyle{.rate = 10.5f, .loops = true, .playsOnEnable = true, .lifetime = 5});
    runSeconds(1);
    EXPECT_EQ(emitter->particleCount(), 10);
    emitter->setEmitting(false);
    runSeconds(1);
    EXPECT_EQ(emitter->particleCount(), 10);
    emitter->setEmitting(true).setRate(30);
    runSeconds(1);
    emitter->stop();
    runSeconds(1);
    // 10.5 and then 30 make 40.5. A lifetime of 5 outlasts these four seconds, so none has died.
    EXPECT_NEAR(emitter->particleCount(), 40, 1);
    EXPECT_TRUE(emitter->isPlaying());
}

}  // namespace
}  // namespace brenvale
