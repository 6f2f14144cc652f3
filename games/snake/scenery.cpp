#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/snake/Content.h"
#include "games/snake/layout.h"
#include "games/snake/parts.h"

namespace brenvale::snake {
namespace {

/// The hedge's picture is this deep, and its scalloped edge stops this far short of its lawn side.
constexpr float kHedgePicture = 3;
constexpr float kScallopInset = 0.23F;
/// A round bush over each corner, where two strips of hedge meet, from the lawn's corner outwards.
constexpr Vec2 kCornerBush{1.3F, 1.3F};
constexpr float kCornerBushScale = 0.95F;

/// A strip of hedge along one edge of the lawn, `along` long, its scallops toward the lawn. `inward` is
/// the way from the hedge to the lawn.
void hedgeStrip(Node& parent, Vec2 inward, float edge, float along) {
    const float middle = edge + kHedgePicture / 2 - kScallopInset;
    const float degrees = std::atan2(inward.x, -inward.y) * kRadToDeg;
    Node& strip = parent.child("Strip").at(Vec3(-inward * middle)).turned(degrees);
    picture(strip, art::hedge, Orders::kHedge)->setTiled({along, kHedgePicture});
}

void hedge(Node& root, Vec2 view) {
    Node& node = root.child("Hedge");
    hedgeStrip(node, Vec2::down(), kHalfLawn.y, view.x);
    hedgeStrip(node, Vec2::up(), kHalfLawn.y, view.x);
    hedgeStrip(node, Vec2::right(), kHalfLawn.x, view.y);
    hedgeStrip(node, Vec2::left(), kHalfLawn.x, view.y);
    for (const float x : {-1.F, 1.F}) {
        for (const float y : {-1.F, 1.F}) {
            const Vec2 corner{x * (kHalfLawn.x + kCornerBush.x), y * (kHalfLawn.y + kCornerBush.y)};
            picture(node, art::cornerBush, Orders::kHedgeTop, Vec3(corner))->node().scaled(kCornerBushScale);
        }
    }
}

/// Daisies in the grass, which the snakes crawl over.
void daisies(Node& lawn) {
    constexpr Vec2 kDaisies[] = {{-5.2F, 9.6F}, {4.6F, 6.1F},  {-3.4F, 2.2F},  {5.7F, -1.4F}, {-5.8F, -4.6F},
                                 {2.9F, -9.8F}, {0.8F, 10.6F}, {-1.2F, -6.4F}, {3.6F, 1.1F}};
    for (const Vec2 place : kDaisies) picture(lawn, art::daisy, Orders::kLawnMarks, Vec3(place));
}

/// Pots, a watering can and stepping stones on the gravel past the hedge, which the tallest screens show.
void garden(Node& root) {
    Node& node = root.child("Garden");
    for (const Giocatore side : kSides) {
        putProps(node, side, Orders::kGarden,
                 {{art::pot, {-5.6F, -15.6F}},
                  {art::stone, {-2.4F, -15.9F}, 10},
                  {art::stone, {0.6F, -15.4F}, -14, 0.9F},
                  {art::pot, {6.2F, -15.7F}, 0, 0.85F}});
    }
    putProp(node, Giocatore::ROSSO, Orders::kGarden, {art::can, {3.6F, -15.9F}, 8});
    putProp(node, Giocatore::BLU, Orders::kGarden, {art::can, {3.4F, -15.8F}, 172});
}

}  // namespace

void scenery(Node& root) {
    const Vec2 view = widestView(kField);
    backdrop(root, art::gravel, kField)->setOrder(Orders::kLawn - 1);
    Node& lawn = root.child("Lawn");
    picture(lawn, art::lawn, Orders::kLawn)->setTiled(kHalfLawn * 2 + Vec2{2, 2});
    daisies(lawn);
    hedge(root, view);
    garden(root);
}

}  // namespace brenvale::snake
