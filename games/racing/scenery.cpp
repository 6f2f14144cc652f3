#include "app/content/kit/Crowd.h"
#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/racing/Content.h"
#include "games/racing/layout.h"
#include "games/racing/parts.h"

namespace brenvale::racing {
namespace {

constexpr int kPropOrder = Order::kGround + 2;
/// Red's stand, at its own end, left of its stick; blue's is opposite.
constexpr Vec2 kStand{-1.6F, -9.75F};
constexpr float kStandScale = 0.82F;
constexpr Vec2 kFansFrom{-3.9F, -9.55F};
constexpr Vec2 kFansTo{0.7F, -9.55F};
constexpr int kFansInAStand = 5;

constexpr CrowdTuning kFans{.leanDegrees = 6, .cycleSeconds = 1.8F, .cycleSpread = 0.35F, .hopHeight = 0.3F};

void dress(CrowdFan& fan) {
    Node& body = picture(fan.body, bySide(fan.side, art::fanRed, art::fanBlue), kPropOrder + 2)->node();
    body.scaled(fan.random.range(0.85F, 1.05F));
    fan.eyes = picture(body, art::eyes, kPropOrder + 3, {0, 0.02F})->node();
}

/// What stands round a side's end of the track, and in its lobe of the infield. The outer props show only on
/// tall or wide screens.
void end(Node& root, Giocatore side) {
    const auto prop = [&](Sprite sprite, Vec2 place, float scale = 1, float degrees = 0) {
        putProp(root, side, kPropOrder, {sprite, place, degrees, scale});
    };
    prop(art::stand, kStand, kStandScale);
    // Under the stick, for the end that the computer leaves bare.
    prop(art::flagPole, {4.15F, -9.45F});
    // The infield lobe.
    prop(art::tree, {-1.25F, -4.05F}, 0.95F);
    prop(art::tree, {1.2F, -4.2F}, 0.75F);
    prop(art::bush, {0.15F, -3.3F}, 0.8F);
    prop(art::cone, {-0.2F, -1.6F}, 0.8F, 10);
    // Round the outside.
    prop(art::tree, {5.55F, -2.3F}, 1.1F);
    prop(art::bush, {4.85F, -0.9F}, 0.85F);
    prop(art::tree, {-5.6F, -9.4F}, 1.05F);
    prop(art::bush, {-5.1F, -3.4F}, 0.9F);
    prop(art::tree, {7.3F, -5.4F}, 1.2F);
    prop(art::tree, {-7.4F, -1.6F}, 1.15F);
    prop(art::bush, {7.2F, -8.8F});
    prop(art::tree, {6.9F, -11.9F}, 1.2F);
    prop(bySide(side, art::tentRed, art::tentBlue), {-2.3F, -12.1F});
    prop(art::tree, {1.6F, -12.6F}, 1.1F);
    prop(art::bush, {-5.6F, -12.4F});
    prop(art::tree, {-7.6F, -10.4F}, 1.1F);
}

}  // namespace

void scenery(Node& root, ControllerMacchinine& match) {
    backdrop(root, art::grass, kField);
    picture(root, art::pond, kPropOrder);
    for (const Giocatore side : kSides) end(root, side);
    crowd(root, match, seatsAlong(kFansFrom, kFansTo, kFansInAStand), dress, kFans);
}

}  // namespace brenvale::racing
