#include "app/content/kit/props.h"
#include "app/content/kit/stage.h"
#include "games/chameleons/Content.h"
#include "games/chameleons/layout.h"
#include "games/chameleons/parts.h"

namespace brenvale::chameleons {
namespace {

/// The pond's shore, across the far end of the glade, with the water above it.
constexpr Vec2 kShore{0, 9.6F};
/// The branch rises from below the near edge to the chameleon's feet.
constexpr Vec2 kBranchTop{0, -11.7F};

void meadow(Node& root) {
    putProps(root, Giocatore::ROSSO, Order::kGround + 1,
             {
                 {art::flower, {-6.8F, -9.5F}},
                 {art::flower, {7.4F, -4}, 20, 0.8F},
                 {art::flower, {-7.6F, 1.5F}, 40, 0.9F},
                 {art::flower, {4.6F, 6.6F}, 10},
                 {art::flower, {-3.8F, 7.6F}, 60, 0.7F},
                 {art::clover, {5.8F, -9}},
                 {art::clover, {-5.2F, -3.2F}, 50},
                 {art::clover, {2.6F, -1.2F}, 80, 0.8F},
                 {art::clover, {-1.8F, 5}, 20},
                 {art::clover, {7.8F, 3.2F}, 120},
                 {art::stone, {-4.6F, -14.6F}},
                 {art::stone, {6.2F, -15.2F}, 160, 0.8F},
                 {art::stone, {-7.4F, 6.4F}, 30, 0.7F},
                 // Only wide screens show these,
                 {art::flower, {-11, -6}},
                 {art::clover, {11, -10}},
                 {art::flower, {11.2F, 1}, 30},
                 {art::stone, {-11, 4}},
                 // and only tall ones these.
                 {art::flower, {3.6F, -17.6F}},
                 {art::clover, {-6, -18.4F}},
                 {art::stone, {7, -19.2F}, 60},
             });
}

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    meadow(root);
    picture(root, art::pond, Order::kGround + 2, kShore);
    picture(root, art::branch, Order::kGround + 3, kBranchTop);
}

}  // namespace brenvale::chameleons
