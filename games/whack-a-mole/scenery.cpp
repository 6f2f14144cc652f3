#include "app/content/kit/Crowd.h"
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

constexpr CrowdTuning kFans{.leanDegrees = 5, .cycleSeconds = 2.2F, .cycleSpread = 0.4F, .hopHeight = 0.35F};

/// A round creature with ears, in its side's colour.
void dress(CrowdFan& fan) {
    Node& body = picture(fan.body, bySide(fan.side, art::fanRed, art::fanBlue), Order::kGround + 2)->node();
    fan.eyes = picture(body, art::eyes, Order::kGround + 3, {0, 0.72F})->node();
}

}  // namespace

void scenery(Node& root, ControllerWhackAMole& match) {
    backdrop(root, art::grass, kField);
    crowd(root, match, seatsAlong({-kStandEnds.x, kStandEnds.y}, kStandEnds, kFansInAStand), dress, kFans);
}

}  // namespace brenvale::whack_a_mole
