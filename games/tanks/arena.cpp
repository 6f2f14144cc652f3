#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/tanks/Content.h"
#include "games/tanks/layout.h"
#include "games/tanks/trees.h"

namespace brenvale::tanks {
namespace {

constexpr float kWallThickness = 2;  // A barrel that pokes over the sandbags still ends inside the wall.
constexpr int kPropOrder = Order::kGround + 1;

/// A collider to each wall, so that a tank sliding along one strikes the next afresh.
void wall(Node& arena, Vec2 pointOnFace, Vec2 outward) {
    arena.child("Wall")
        .at(pointOnFace + outward * kWallThickness / 2)
        .turned(signedAngle(Vec2::up(), outward))
        .tagged("Muro")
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
    node.tagged("Muro").add<CircleCollider2D>(place.radius);
}

/// What stands behind a side's end. The outer props show only on tall or wide screens.
void camp(Node& root, Giocatore side) {
    const auto prop = [&](Sprite sprite, Vec2 place) {
        picture(root, sprite, kPropOrder, forSide(side, place));
    };
    prop(bySide(side, art::tentRed, art::tentBlue), {0, -9.3F});
    prop(art::palm, {-6.5F, -7.3F});
    prop(art::palm, {5.9F, -11.9F});
    prop(art::palm, {7.7F, -2.6F});
    prop(art::palm, {-3.3F, -12.9F});
    prop(art::supplies, {1.7F, -12.3F});
    prop(art::supplies, {-7.3F, -3.4F});
    // Under the sticks, for the end that the computer leaves bare.
    prop(art::supplies, {-3.55F, -9.2F});
    prop(art::bush, {3.2F, -8.9F});
    prop(art::bush, {3.9F, -9.6F});
    for (const Vec2 place : {Vec2{5.75F, -7.2F}, Vec2{-5.9F, -11.2F}, Vec2{7.4F, -9}, Vec2{-1, -12.1F},
                             Vec2{6.9F, -5.6F}, Vec2{-7.7F, -10.2F}, Vec2{-7.2F, -1.2F}})
        prop(art::bush, place);
}

}  // namespace

void arena(Node& root) {
    backdrop(root, art::grass, kField);
    Node& arena = picture(root, art::arena, Order::kGround)->node();
    walls(arena);
    cover(arena, art::boulder, kBoulder);
    cover(arena, art::tyres, kRedTyres);
    cover(arena, art::tyres, kBlueTyres);
    for (const Giocatore side : kSides) camp(root, side);
}

}  // namespace brenvale::tanks
