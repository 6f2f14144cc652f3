#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/diamond-heist/Content.h"
#include "games/diamond-heist/ControllerDiamante.h"
#include "games/diamond-heist/GuardLook.h"
#include "games/diamond-heist/layout.h"
#include "games/diamond-heist/parts.h"

namespace brenvale::diamond_heist {
namespace {

/// The brass posts round the stand, at the corners of a square this far from the middle, in world units.
constexpr float kPostsAway = 2.7F;
/// Velvet rope runs down the left and the right, and leaves the ends open for the arms.
constexpr float kRopeThickness = 0.44F;
/// Potted palms in the corners of red's end, in world units; blue's are opposite.
constexpr Prop kPalmNearLeft{.sprite = art::plant, .place = {-3.7F, -6.9F}, .degrees = 20};
constexpr Prop kPalmNearRight{.sprite = art::plant, .place = {3.8F, -4.3F}, .degrees = -35, .scale = 0.85F};

/// Where each end's watchdog lies, as in red's end, in world units: in the gap by the ropes, clear of the
/// score and the exit button.
constexpr Vec2 kGuardPlace{-3.55F, -3.4F};

void rope(Node& root, float x) {
    picture(root, art::rope, Order::kGround + 4, {x, 0, 0})
        ->setSliced({2 * kPostsAway, kRopeThickness})
        .node()
        .setLocalEuler({0, 0, 90});
}

/// A watchdog on its cushion, its face to the side's end.
void guard(Node& root, ControllerDiamante& match, Giocatore side) {
    const Vec2 place = forSide(side, kGuardPlace);
    Node& node = root.child("Watchdog").at({place.x, place.y, 0});
    node.setLocalEuler({0, 0, uprightFor(side)});
    const Ref<GuardLook> look = node.add<GuardLook>();
    look->match = match;
    look->body = node.child("Body");
    picture(*look->body, art::guard, Order::kGround + 6);
    look->asleep = picture(*look->body, art::guardAsleep, Order::kGround + 7)->node();
    look->awake = picture(*look->body, art::guardAwake, Order::kGround + 7)->node();
}

}  // namespace

void scenery(Node& root, ControllerDiamante& match) {
    Node& node = root.child("Gallery");
    // The floor lets the room's light through, which turns from night to alarm when the case comes off.
    backdrop(node, art::floor, kField);
    picture(node, art::rug, Order::kGround + 2, kDiamond);
    for (const float x : {-kPostsAway, kPostsAway}) {
        rope(node, x);
        for (const float y : {-kPostsAway, kPostsAway})
            picture(node, art::stanchion, Order::kGround + 5, {x, y, 0});
    }
    for (const Giocatore side : kSides)
        putProps(node, side, Order::kGround + 6, {kPalmNearLeft, kPalmNearRight});
    for (const Giocatore side : kSides) guard(node, match, side);
}

}  // namespace brenvale::diamond_heist
