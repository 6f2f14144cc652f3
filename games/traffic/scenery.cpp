#include <array>

#include "app/content/kit/loops.h"
#include "games/traffic/Content.h"
#include "games/traffic/parts.h"

namespace brenvale::traffic {
namespace {

/// Something afloat beside the bridge, given once in each repeat of the road: along it, across it, and
/// degrees off upright.
struct Afloat {
    Sprite sprite;
    Vec2 place;
    float degrees = 0;
    /// Degrees that it rocks either way, and rocks a second.
    float rock = 0;
    float rate = 0;
    float scale = 1;
};

/// Beyond the rails, out to the widest screen's edge.
const std::array kAfloat{
    Afloat{art::boat, {-20, -10.9F}, 12, 4, 0.35F, 1.7F}, Afloat{art::buoy, {-4, -9.6F}, 0, 10, 0.6F, 1.3F},
    Afloat{art::rock, {10, -11.2F}, -8, 0, 0, 1.6F},      Afloat{art::buoy, {25, -9.9F}, 30, 10, 0.5F, 1.3F},
    Afloat{art::buoy, {-27, 9.7F}, 15, 10, 0.55F, 1.3F},  Afloat{art::rock, {-13, 11.1F}, 170, 0, 0, 1.5F},
    Afloat{art::boat, {5, 10.9F}, 196, 4, 0.3F, 1.7F},    Afloat{art::buoy, {19, 9.5F}, 0, 10, 0.65F, 1.3F},
};

/// World units along the road between the bridge's piers, whose ripples show on either side of it.
constexpr float kPierSpacing = 16;
constexpr float kPierRipple = 8.75F;

/// The repeats of one place that the road carries, far enough either way to cover the longest screen.
template <class Put>
void repeated(float along, float spacing, Put put) {
    const float reach = widestView(kScreenField).y / 2 + kRoadRepeat / 2;
    for (float x = along - kRoadRepeat * 2; x <= reach; x += spacing) {
        if (x >= -reach) put(x);
    }
}

}  // namespace

void scenery(Node& deck) {
    Node& sea = deck.child("Afloat");
    for (const Afloat& thing : kAfloat) {
        repeated(thing.place.x, kRoadRepeat, [&](float x) {
            Node& shown = upright(sea, thing.sprite, Order::kBackdrop + 5, {x, thing.place.y, 0})->node();
            shown.turned(kViewTurn + thing.degrees).scaled(thing.scale);
            if (thing.rock > 0) swing(shown, thing.rock, thing.rate);
        });
    }
    for (const float side : {-1.F, 1.F}) {
        repeated(0, kPierSpacing, [&](float x) {
            upright(sea, art::ripple, Order::kBackdrop + 3, {x, side * kPierRipple, 0});
        });
    }
}

}  // namespace brenvale::traffic
