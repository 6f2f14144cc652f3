#include "app/content/kit/loops.h"
#include "app/content/kit/poolOf.h"
#include "app/content/kit/popping.h"
#include "app/content/kit/shadows.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/frogs/Content.h"
#include "games/frogs/layout.h"
#include "games/frogs/parts.h"

namespace brenvale::frogs {
namespace {

/// Insects of each kind that can be out at once: every spawn point can hold one.
constexpr int kPoolSize = 6;
/// Pads closer than this are neighbours, between which a frog can jump.
constexpr float kNeighbours = kPadSpacing + 0.1F;
/// Degrees between the notches of one pad and the next, so that no two leaves lie alike.
constexpr float kNotchStep = 137;
/// Pads that carry a flower, for something to tell them apart by.
constexpr std::array kFlowered{1, 7, 11, 3};

void pad(Node& root, Vec2 place, int index, std::vector<Ref<Node>>& all) {
    Node& node = root.child("Pad").at(place).scaled(kPadScale).onLayer(kPadLayer);
    node.turned(kNotchStep * static_cast<float>(index));
    // Only the jump line's cast looks for it.
    node.add<CircleCollider2D>(kPadRadius)->setTrigger().ignoreLayers(LayerMask::all());
    picture(node, art::pad, Order::kGround + 2);
    if (std::ranges::find(kFlowered, index) != kFlowered.end())
        picture(node, art::flower, Order::kGround + 3, {0.3F, -0.34F});
    all.emplace_back(node);
}

void wings(Node& body, Sprite wing, Vec2 joint, float flap, float beat, int order) {
    for (const float side : {-1.F, 1.F}) {
        Node& node = picture(body, wing, order, {joint.x * side, joint.y})->setFlipX(side < 0).node();
        loop(
            node,
            Clip("Flap", beat).turn(node, {{0, side * flap}, {beat / 2, -side * flap}, {beat, side * flap}}));
    }
}

/// A fly, which hovers on the spot.
void fly(Node& node) {
    node.tagged(kFlyTag).onLayer(kInsectLayer);
    node.add<CircleCollider2D>(kInsectRadius)->setTrigger();
    popping(node, {.secondsIn = 0.25F, .springsIn = true, .onEnable = true, .realTime = false});
    Node& body = node.child("Body");
    roundShadow(body, 0.35F, 0.7F);
    picture(body, art::fly, Order::kAbove);
    wings(body, art::flyWing, {0.12F, -0.05F}, 25, 0.06F, Order::kAbove + 1);
    loop(body, Clip("Hover", 1.3F)
                   .move(body, {{0, {}}, {0.4F, {0.12F, 0.1F}}, {0.9F, {-0.1F, 0.05F}}, {1.3F, {}}})
                   .turn(body, {{0, -12}, {0.65F, 12}, {1.3F, -12}}));
}

/// A dragonfly, which is worth more and circles slowly on its spot.
void dragonfly(Node& node) {
    node.tagged(kDragonflyTag).onLayer(kInsectLayer);
    node.add<CircleCollider2D>(kInsectRadius)->setTrigger();
    popping(node, {.secondsIn = 0.3F, .springsIn = true, .onEnable = true, .realTime = false});
    Node& body = node.child("Body");
    shapedShadow(body, art::dragonfly, {0.35F, -0.6F});
    picture(body, art::dragonfly, Order::kAbove);
    wings(body, art::dragonflyWing, {0.06F, 0.28F}, 14, 0.08F, Order::kAbove + 1);
    wings(body, art::dragonflyWing, {0.06F, 0.08F}, 14, 0.09F, Order::kAbove + 1);
    loop(body, Clip("Hover", 2.4F)
                   .turn(body, {{0, -25}, {1.2F, 25}, {2.4F, -25}})
                   .move(body, {{0, {}}, {1.2F, {0, 0.15F}}, {2.4F, {}}}));
}

}  // namespace

std::vector<Ref<Node>> pads(Node& root) {
    Node& node = root.child("Pads");
    std::vector<Ref<Node>> all;
    for (int i = 0; i < std::ssize(kPads); ++i) pad(node, kPads[i], i, all);
    return all;
}

void insects(Node& root, ControllerRane& match) {
    Node& points = root.child("Spawn points");
    // Halfway between each two neighbouring pads, so that a jump along that line eats what waits there.
    for (std::size_t from = 0; from < kPads.size(); ++from) {
        for (std::size_t to = from + 1; to < kPads.size(); ++to) {
            if (distance(kPads[from], kPads[to]) < kNeighbours)
                match.posizioniSpawnMosca.emplace_back(marker(points, (kPads[from] + kPads[to]) / 2));
        }
    }
    match.poolMosche = poolOf(root, "Fly", fly, kPoolSize);
    match.poolMosche->canExpand = false;
    match.poolLibellule = poolOf(root, "Dragonfly", dragonfly, kPoolSize);
    match.poolLibellule->canExpand = false;
}

}  // namespace brenvale::frogs
