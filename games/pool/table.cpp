/*
 * Builds the table: its picture, one closed wall for the cushions, six pockets and a tray for each
 * side. The wall turns the balls back, while separate lines set in from its noses stop the aiming
 * line. Shapes are given for the upper right quarter and mirrored into the others. Tray balls are
 * made hidden and handed to BallTray in slot order.
 */
#include <algorithm>

#include "VelmoFramework/Scripts/audio/SuonoCollisione.h"
#include "app/content/kit/particles.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/sounds.h"
#include "app/content/kit/stage.h"
#include "app/content/kit/walls.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "games/pool/BallTray.h"
#include "games/pool/BucaBiliardo.h"
#include "games/pool/Content.h"
#include "games/pool/layout.h"
#include "games/pool/parts.h"

namespace brenvale::pool {
namespace {

// Anticlockwise from the upper right. Neighbours must differ in one sign only, or rim() would draw
// lines across the table.
constexpr std::array<Vec2, 4> kQuarters{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
// In world units. Where the straight noses of the upper right quarter's cushions end.
constexpr Vec2 kSideNoseStart{kHalfTable.x, 1.8F};
constexpr Vec2 kSideNoseEnd{kHalfTable.x, 13.5F};
// A corner mouth runs from kSideNoseEnd to here, 2.5 each way or about 3.5 across; a middle one
// spans y from -1.8 to 1.8. A ball is 1.7 wide.
constexpr Vec2 kEndNose{5.5F, kHalfTable.y};
/// How far into the table a pocket takes a ball from; more makes pockets more forgiving.
constexpr float kCornerReach = 0.85F;
/// Short enough to let a ball that runs along the cushion pass.
constexpr float kMiddleReach = 0.65F;
constexpr Vec2 kTray{0, -19.1F};
constexpr float kTraySpacing = 1.4F;
constexpr float kTrayBallScale = 0.75F;

/// One closed line along the cushions and round the back of every pocket.
std::vector<Vec2> rim() {
    std::vector<Vec2> quarter{{10, 1},       {8.7F, 1.3F},  kSideNoseStart, kSideNoseEnd, {8.7F, 14.4F},
                              {9.9F, 16.3F}, {8.3F, 17.9F}, {6.4F, 16.7F},  kEndNose};
    std::vector<Vec2> points;
    for (const Vec2 mirror : kQuarters) {
        for (const Vec2 point : quarter) points.push_back(scale(point, mirror));
        // Mirroring reverses the direction of travel, so every other quarter is walked backwards.
        // The first ends at (5.5, 16) and the second then starts at (-5.5, 16), which draws the
        // straight end cushion between them.
        std::ranges::reverse(quarter);
    }
    return points;
}

void cushions(Node& table) {
    Node& node = table.child("Cushions").onLayer(kAimLayer);
    wallRound(node, rim())->setMaterial({.friction = 0});
    SuonoCollisione& thud = *node.add<SuonoCollisione>();
    thud.suoni = anyOf(sound::cushion);
    thud.sogliaRumore = 1;
    thud.volumeMinimoImpatto = 0.12F;

    const auto aimStop = [&node](Vec2 from, Vec2 to) {
        node.child("Aim stop")
            .add<EdgeCollider2D>(std::vector{from, to})
            ->setTrigger()
            .ignoreLayers(LayerMask::all());
    };
    const float inset = 0.95F * kBallRadius;  // A ball that rests on the cushion is still inside.
    for (const Vec2 mirror : kQuarters) {
        aimStop(scale(kSideNoseStart - Vec2{inset, 0}, mirror), scale(kSideNoseEnd - Vec2{inset, 0}, mirror));
        // Ends at x = 0, where the mirrored quarter's line takes over, so the end cushion has no
        // gap. The side lines stop at the noses to leave the middle pockets open.
        aimStop(scale(kEndNose - Vec2{0, inset}, mirror), scale(Vec2{0, kEndNose.y - inset}, mirror));
    }
}

void pocket(Node& table, ControllerPool& match, Vec2 place) {
    Node& node = table.child("Pocket").at(place).onLayer(kAimLayer);
    // The middle pockets have a y of exactly 0 in kPockets. A ball running along the side cushion
    // has its centre at x = 7.15, which is 1.6 from the pocket at 8.75; the two radii add up to
    // 1.5, so it passes. The corner reach would make that 1.7 and catch it.
    node.add<CircleCollider2D>(place.y == 0 ? kMiddleReach : kCornerReach)->setTrigger();
    const Ref<ParticleEmitter> stars = particles(node, Order::kAbove,
                                                 {.sprite = art::star,
                                                  .burst = 9,
                                                  .lifetime = {0.5F, 0.8F},
                                                  .speed = {6, 13},
                                                  .size = {0.8F, 1.4F},
                                                  .spin = {-240, 240},
                                                  .drag = 4,
                                                  .endScale = 0.4F});
    BucaBiliardo& pocket = *node.add<BucaBiliardo>();
    pocket.controllerPool = match;
    pocket.eventoOnBuca.bind(stars, &ParticleEmitter::play);
}

void tray(Node& table, ControllerPool& match, Giocatore side) {
    Node& node =
        picture(table, bySide(side, art::trayRed, art::trayBlue), Order::kGround + 1, forSide(side, kTray))
            ->node()
            .turned(uprightFor(side));
    BallTray& tray = *node.add<BallTray>();
    tray.match = match;
    tray.side = side;
    for (int slot = 0; slot < kBallsPerSide; ++slot) {
        const float x = (static_cast<float>(slot) - kBallsPerSide / 2.F) * kTraySpacing;
        Node& ball = node.child("Potted ball").at({x, 0}).turned(uprightFor(side)).hidden();
        // The scale sits on a child, so the ball's own node keeps its scale free.
        Node& look = ball.child("Look").scaled(kTrayBallScale);
        picture(look, art::ball)->setColor(colorOf(side));
        picture(look, art::gloss, Order::kPiece + 2);
        tray.balls.emplace_back(ball);
    }
}

}  // namespace

void table(Node& root, ControllerPool& match) {
    Node& table = picture(root, art::table, Order::kGround)->node();
    cushions(table);
    for (const Vec2 place : kPockets) pocket(table, match, place);
    for (const Giocatore side : kSides) tray(table, match, side);
}

}  // namespace brenvale::pool
