#include "app/content/kit/props.h"
#include "app/content/kit/stage.h"
#include "games/bombards/Content.h"
#include "games/bombards/layout.h"
#include "games/bombards/parts.h"

namespace brenvale::bombards {
namespace {

/// The bushes, rocks and flowers along the grass beside the road, as for red's half; blue's half has the same
/// turned round. They keep clear of the middle third, where the scores and the exit button sit, and of the
/// road, where the soldiers walk.
void verges(Node& world, Giocatore side) {
    putProps(world, side, Order::kGround + 1,
             {{art::bush, {-4.35F, -3.3F}, 0, 1.1F},
              {art::flowers, {-3.95F, -1.9F}, 10},
              {art::rock, {4.3F, -2.3F}, -15, 0.9F},
              {art::bush, {4.6F, -3.75F}, 40, 0.9F},
              {art::flowers, {5.4F, -1.9F}, -20, 0.9F},
              {art::bush, {-5.6F, -2.3F}, 70, 1.2F},
              {art::flowers, {3.85F, -3.2F}, 30, 0.8F}});
}

}  // namespace

void scenery(Node& world) {
    backdrop(world, art::grass, kField);
    picture(world, art::road, Order::kGround);
    verges(world, Giocatore::ROSSO);
    verges(world, Giocatore::BLU);
}

}  // namespace brenvale::bombards
