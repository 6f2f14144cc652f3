#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/tanks/Content.h"
#include "games/tanks/layout.h"
#include "games/tanks/parts.h"

namespace brenvale::tanks {
namespace {

constexpr float kWallThickness = 2;  // A barrel that pokes over the sandbags still ends inside the wall.

/// A collider to each wall, so that a tank sliding along one strikes the next afresh.
void wall(Node& arena, Vec2 pointOnFace, Vec2 outward) {
    arena.child("Wall")
        .at(pointOnFace + outward * kWallThickness / 2)
        .turned(signedAngle(Vec2::up(), outward))
        .tagged(kWallTag)
        .add<BoxCollider2D>(Vec2{kField.y, kWallThickness});
}

void walls(Node& arena) {
    for (const float way : {-1.F, 1.F}) {
        wall(arena, {way * kHalfArena.x, 0}, {way, 0});
        wall(arena, {0, way * kHalfArena.y}, {0, way});
        for (const Vec2 corner : {Vec2{way, 1}, Vec2{way, -1}})
            wall(arena, scale(kHalfArena, corner) - corner * kCornerCut / 2, corner.normalized());
    }
}

void cover(Node& arena, Sprite sprite, Cover place) {
    Node& node = picture(arena, sprite, Order::kPiece - 1, place.centre)->node();
    node.tagged(kWallTag).add<CircleCollider2D>(place.radius);
}

}  // namespace

void arena(Node& root) {
    Node& arena = picture(root, art::arena, Order::kGround)->node();
    walls(arena);
    cover(arena, art::boulder, kBoulder);
    cover(arena, art::tyres, kRedTyres);
    cover(arena, art::tyres, kBlueTyres);
}

}  // namespace brenvale::tanks
