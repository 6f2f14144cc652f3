#include "app/content/kit/particles.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/traffic/Content.h"
#include "games/traffic/parts.h"

namespace brenvale::traffic {
namespace {

/// The deck's picture across the screen, kerbs, rails and the shadow on the sea included, and one repeat of
/// it along the road.
constexpr Vec2 kDeckTile{17.42F, 8};
/// How far the deck's picture sits right of the road's middle, since its shadow lies on the right.
constexpr float kDeckTileShift = 0.45F;
/// Thickness of the rails' and the bar's colliders.
constexpr float kWallThickness = 1;
/// How far past the drawn edge a car's collider reaches before it falls: about half a car.
constexpr float kFallLip = 0.8F;

/// The length of a strip that the road carries, enough to cover the longest screen wherever the road is.
float stripLength() {
    return widestView(kScreenField).y + kRoadRepeat;
}

void wall(Node& root, Vec2 centre, Vec2 size) {
    root.child("Wall")
        .at(Vec3(centre, 0))
        .add<BoxCollider2D>(size)
        ->setMaterial({.friction = 0, .bounce = 0.1F});
}

void walls(Node& root) {
    const float length = widestView(kScreenField).y * 2;
    for (const float side : {-1.F, 1.F})
        wall(root, {0, side * (kHalfRoad + kWallThickness / 2)}, {length, kWallThickness});
    wall(root, {kHeadroom - kWallThickness / 2, 0}, {kWallThickness, kHalfRoad * 2});
}

/// Rubble and spray that keep falling from the broken edge.
void crumbling(Node& edge) {
    particles(edge.child("Rubble"), Order::kGround + 6,
              {.sprite = art::chunk,
               .rate = 7,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = {0.5F, 0.9F},
               .speed = {3, 6},
               .size = {0.24F, 0.56F},
               .spin = {-200, 200},
               .palette = {Color::hex(0xA89D91), Color::hex(0xCFC7BE), Color::hex(0x6A6478)},
               .direction = {1, 0, 0},
               .spread = 20,
               .area = {0.2F, kHalfRoad * 2, 0},
               .drag = 1,
               .endScale = 0.3F});
    particles(edge.child("Spray"), Order::kGround + 7,
              {.sprite = art::puff,
               .rate = 10,
               .loops = true,
               .playsOnEnable = true,
               .lifetime = {0.6F, 1.1F},
               .speed = {0.6F, 1.8F},
               .size = {0.7F, 1.4F},
               .startColor = Color::white().withAlpha(0.8F),
               .direction = {1, 0, 0},
               .spread = 60,
               .area = {0.6F, widestView(kScreenField).x, 0},
               .endScale = 1.8F});
}

void brokenEdge(Node& root) {
    Node& edge = root.child("Broken edge").at({kBrokenEdge, 0, 0});
    upright(edge, art::collapse, Order::kGround + 5);
    crumbling(edge);
    const Vec2 view = widestView(kScreenField);
    const float depth = view.y / 2 - kBrokenEdge + 1;
    root.child("Sea past the edge")
        .at({kBrokenEdge + kFallLip + depth / 2, 0, 0})
        .tagged(kFallTag)
        .add<BoxCollider2D>(Vec2{depth, view.x})
        ->setTrigger();
}

}  // namespace

Ref<Node> road(Node& root) {
    Node& deck = root.child("Road");
    const Vec2 view = widestView(kScreenField);
    upright(deck, art::sea, Order::kBackdrop)->setTiled({view.x, stripLength()});
    upright(deck, art::road, Order::kGround, {0, kDeckTileShift, 0})->setTiled({kDeckTile.x, stripLength()});
    walls(root);
    brokenEdge(root);
    return deck;
}

}  // namespace brenvale::traffic
