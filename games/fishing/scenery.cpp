/*
 * Builds the backdrop: a warped sheet of water, glints drifting over it, and a shore for each
 * side. The water and glints are made once for the whole field, while the shore is laid out once
 * and turned for the other side. Loops and emitters carry the motion once they are built.
 */
#include "app/content/kit/loops.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/MeshBuilder.h"
#include "games/fishing/Content.h"
#include "games/fishing/Mare.h"
#include "games/fishing/layout.h"
#include "games/fishing/parts.h"

namespace brenvale::fishing {
namespace {

constexpr Vec2 kWater{17.6F, 15.6F};
constexpr float kSwell = 0.22F;

/// The bed of the lagoon is painted on a sheet that the swell warps, as if seen through moving water.
void water(Node& root) {
    // Moves a point by at most 0.22 on each axis. For example, (0, 1) shifts right by sin(1.3) *
    // 0.22, about 0.21, and not at all upwards.
    const auto swell = [](Vec3 point) {
        return point + Vec3{std::sin(point.y * 1.3F + point.x * 0.4F), std::sin(point.x * 1.1F)} * kSwell;
    };
    const std::shared_ptr<Material> bed = Material::unlit();
    bed->sprite = art::bed;
    bed->transparent = true;
    Node& node = root.child("Water");
    Mare& sea = *node.add<Mare>();
    // Seconds for the swell to rise, and as many again to fall, so a full cycle takes 4.4.
    sea.velocitaMare = 2.2F;
    sea.meshRenderer =
        node.add<MeshRenderer>(MeshBuilder().quad(kWater, 16, 14).blendShape(swell).build(), bed);
    sea.meshRenderer->setOrder(Order::kBackdrop);
    node.add<AudioPlayer>(sound::lapping)->setLoop(true).setPlayOnEnable(true);
}

void glints(Node& root) {
    // The burst puts glints on the water at once; after that, 5 a second living about 2 seconds
    // keep some 10 in view. The area ends at the two net lines, so none start behind a net.
    particles(root.child("Glints"), Depth::kRipples,
              {.sprite = art::wavelet,
               .rate = 5,
               .burst = 8,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = {1.5F, 2.5F},
               .speed = 0.3F,
               .size = {0.3F, 0.4F},
               .direction = Vec3::right(),
               .spread = 0,
               .area = Vec2{kWater.x, 2 * kNetLine},
               .endScale = 3.5F,
               .fadeOut = 0.7F});
}

void crab(Node& shore) {
    Node& node = picture(shore, art::crab, Depth::kPier + 1, {2.4F, -12.4F})->node();
    // Keys are offsets from the crab's place: it waits a second, runs 2.2 units left, rests for
    // two seconds and comes back to where it began.
    loop(node,
         Clip("Scuttle", 6)
             .move(node, {{0, {}}, {1, {}}, {2.5F, {-2.2F, 0}}, {4.5F, {-2.2F, 0}}, {6, {}}})
             .turn(node,
                   {{0, 0}, {1.3F, 8}, {1.7F, -8}, {2.1F, 8}, {2.5F, 0}, {4.8F, -8}, {5.3F, 8}, {6, 0}}));
}

/// Laid out for red; blue's is the same, turned round.
void shore(Node& root, Giocatore side) {
    Node& node = root.child("Shore").turned(uprightFor(side));
    SpriteRenderer& pier = *picture(node, art::pier, Depth::kPier);
    const float depth = pier.size().y;
    const float overhang = 0.4F;  // The picture starts with the pier's shadow on the water.
    // Puts the top of the picture 0.4 in front of the pier line, so that the shadow falls on the
    // water and the planks begin on the line. The node is placed by its centre, hence the half
    // depth.
    pier.setTiled({widestView(kField).x, depth}).node().at({0, -kPierLine + overhang - depth / 2});

    const auto prop = [&node](Sprite sprite, Vec2 place) { picture(node, sprite, Depth::kPier + 1, place); };
    prop(bySide(side, art::bucketRed, art::bucketBlue), {-4.9F, -9.2F});
    prop(bySide(side, art::lifebuoyRed, art::lifebuoyBlue), {5.6F, -9.5F});
    prop(art::rope, {-7.2F, -9.6F});
    for (const float x : {-5.6F, 5.6F}) prop(art::post, {x, -kPierLine - 0.1F});
    prop(art::starfish, {-3.6F, -12.5F});
    crab(node);
}

}  // namespace

void scenery(Node& root) {
    water(root);
    glints(root);
    for (const Giocatore side : kSides) shore(root, side);
}

}  // namespace brenvale::fishing
