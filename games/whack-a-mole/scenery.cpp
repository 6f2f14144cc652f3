#include "app/content/kit/Crowd.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/whack-a-mole/Content.h"
#include "games/whack-a-mole/ControllerWhackAMole.h"
#include "games/whack-a-mole/layout.h"
#include "games/whack-a-mole/parts.h"

namespace brenvale::whack_a_mole {
namespace {

/// Red's stand, along the foot of the field; blue's is opposite.
constexpr Vec2 kStandEnds{3.4F, -7.4F};
constexpr int kFansInAStand = 5;

/// World units from a fan's foot up to its eyes.
constexpr Vec2 kFanEyes{0, 0.62F};

constexpr CrowdTuning kFans{.leanDegrees = 5, .cycleSeconds = 2.2F, .cycleSpread = 0.4F, .hopHeight = 0.35F};

/// A mole of the meadow peeking out of its own mound, in a bandana of its side's colour.
void dress(CrowdFan& fan) {
    Node& body = picture(fan.body, bySide(fan.side, art::fanRed, art::fanBlue), Order::kGround + 2)->node();
    fan.eyes = picture(body, art::eyes, Order::kGround + 3, kFanEyes)->node();
}

/// Flowers, tufts and stones in the gaps between the holes, as at red's end; blue's end has the same turned
/// round.
void meadow(Node& root, Giocatore side) {
    putProps(root, side, Order::kGround + 1,
             {{art::flower, {-1.4F, -3}, 0, 1.7F},
              {art::flower, {4.1F, -5.9F}, 20, 1.4F},
              {art::flower, {-4.2F, -1.2F}, -15, 1.5F},
              {art::tuft, {1.5F, -3.2F}, 0, 1.6F},
              {art::tuft, {-4.1F, -4}, 0, 1.3F},
              {art::tuft, {0.3F, -6.1F}, 0, 1.4F},
              {art::stone, {1.4F, -0.1F}, 10, 1.4F},
              {art::stone, {4.2F, -3.1F}, -20, 1.2F}});
}

}  // namespace

void scenery(Node& root, ControllerWhackAMole& match) {
    backdrop(root, art::grass, kField);
    meadow(root, Giocatore::ROSSO);
    meadow(root, Giocatore::BLU);
    crowd(root, match, seatsAlong({-kStandEnds.x, kStandEnds.y}, kStandEnds, kFansInAStand), dress, kFans);
}

}  // namespace brenvale::whack_a_mole
