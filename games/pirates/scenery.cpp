#include "app/content/kit/loops.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/pirates/Content.h"
#include "games/pirates/layout.h"
#include "games/pirates/parts.h"

namespace brenvale::pirates {
namespace {

/// All that the intro's farthest view can show, with room for the camera's jolts.
const Vec2 kFarView = widestView(kField) * 2.1F;
/// The land along each side ends this far up and down the channel, just short of the ships.
constexpr float kLandEnd = 7.6F;
/// World units of the quay's stone edge, and of the sand behind it as far as the farthest view goes.
constexpr float kQuayWidth = 0.9F;
constexpr float kSandWidth = 14;
constexpr float kFoamWidth = 0.6F;

constexpr int kSeaOrder = Order::kBackdrop;
constexpr int kLandOrder = Order::kGround;
constexpr int kPropOrder = Order::kGround + 10;

/// Seconds of one swell of the sea; more rolls it slower.
constexpr float kSwell = 5;

void sea(Node& root) {
    Node& water = picture(root, art::sea, kSeaOrder)->setTiled(kFarView).node();
    loop(water, Clip("Swell", kSwell).move(water, {{0, {}}, {kSwell / 2, {0.3F, 0.18F, 0}}, {kSwell, {}}}));
}

/// One side's quay and beach; `hand` is -1 for the left and 1 for the right.
void land(Node& root, float hand) {
    const float length = 2 * kLandEnd;
    picture(root, art::sand, kLandOrder, {hand * (kWallX + kQuayWidth + kSandWidth / 2), 0})
        ->setTiled({kSandWidth, length});
    picture(root, art::quay, kLandOrder + 1, {hand * (kWallX + kQuayWidth / 2), 0})
        ->setTiled({kQuayWidth, length})
        .setFlipX(hand < 0);
    Node& foam = picture(root, art::foam, kLandOrder - 1, {hand * (kWallX - kFoamWidth / 2 + 0.1F), 0})
                     ->setTiled({kFoamWidth, length})
                     .setFlipX(hand < 0)
                     .node();
    loop(foam, Clip("Lap", kSwell / 2)
                   .move(foam, {{0, {}}, {kSwell / 4, {-hand * 0.08F, 0.2F, 0}}, {kSwell / 2, {}}}));
    for (const float end : {-1.F, 1.F}) {
        Node& edge = picture(root, art::foam, kLandOrder - 1,
                             {hand * (kWallX + (kQuayWidth + kSandWidth) / 2),
                              end * (kLandEnd + kFoamWidth / 2 - 0.1F)})
                         ->setTiled({kFoamWidth, kQuayWidth + kSandWidth})
                         .node()
                         .turned(end * 90);
        loop(edge,
             Clip("Lap", kSwell / 2).move(edge, {{0, {}}, {kSwell / 4, {0.2F, 0.08F, 0}}, {kSwell / 2, {}}}));
    }
}

/// What lies about on the land and in the sea by red's end; blue's end has the same, turned round.
void props(Node& root, Giocatore side) {
    putProps(root, side, kPropOrder,
             {{art::barrel, {4.75F, -5.4F}},
              {art::barrel, {5.3F, -6.2F}, 0, 0.9F},
              {art::crate, {-5.25F, -5.9F}, 12},
              {art::palm, {6.3F, -3.2F}},
              {art::palm, {-6.5F, -1.6F}, 40},
              {art::chest, {-6.4F, -4.6F}, -10},
              {art::hut, {7.2F, -6.2F}, 8},
              {art::crate, {5.4F, -1.2F}, -8},
              {art::barrel, {-5.1F, -2.9F}, 0, 0.85F},
              // The intro and the widest screens show these.
              {art::palm, {9.8F, -5.2F}, 80},
              {art::palm, {-9.2F, -6.4F}, 15},
              {art::hut, {-10.6F, -2.4F}, -6},
              {art::palm, {12.4F, -1.3F}, 30},
              {art::rock, {6.6F, -9.4F}},
              {art::rock, {-7.4F, -12.8F}, 40, 1.3F},
              {art::rock, {11.5F, -14.6F}, -20, 1.5F},
              {art::rock, {-12.5F, -9.6F}, 70, 0.9F},
              {art::rock, {3.2F, -16.8F}, 10, 1.2F}});
}

}  // namespace

void scenery(Node& root) {
    sea(root);
    for (const float hand : {-1.F, 1.F}) land(root, hand);
    for (const Giocatore side : kSides) props(root, side);
}

}  // namespace brenvale::pirates
