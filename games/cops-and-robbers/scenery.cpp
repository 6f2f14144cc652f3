#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/cops-and-robbers/Content.h"
#include "games/cops-and-robbers/layout.h"
#include "games/cops-and-robbers/parts.h"

namespace brenvale::cops_and_robbers {
namespace {

/// Over the torch's beam and the obstacles' shadows, which reach past the walls, and under the walls.
constexpr int kPavementOrder = Order::kGround + 8;
constexpr int kPropOrder = Order::kGround + 10;
/// The street beyond each end of the hall, in world units from the middle, and its width.
constexpr float kStreet = 18.6F;
constexpr float kStreetWidth = 3.4F;
/// How far the walls' picture reaches past their faces, in world units; the pavement starts there.
constexpr float kHallRim = 1.2F;

/// What lies outside a side's end of the hall. The outer props show only on tall or wide screens.
void street(Node& root, Giocatore side) {
    picture(root, art::road, kPropOrder - 1, forSide(side, {0, -kStreet}))->setTiled({40, kStreetWidth});
    const auto prop = [&](Sprite sprite, Vec2 place, float degrees = 0) {
        putProp(root, side, kPropOrder, {sprite, place, degrees});
    };
    prop(art::van, {-5.4F, -18.7F});
    prop(art::hedge, {5.2F, -16.2F});
    prop(art::bench, {-1.4F, -16.1F});
    prop(art::lampPost, {2, -16.1F});
    prop(art::lampPost, {-10.1F, -10.5F});
    prop(art::hedge, {-10.4F, -6}, 90);
    prop(art::bench, {10.3F, -4}, 90);
    prop(art::lampPost, {10.1F, -9.5F});
    prop(art::hedge, {10.4F, -13.5F}, 90);
    prop(art::lampPost, {10.1F, 2.5F});
}

/// The pavement round the hall, in four strips, so that nothing is drawn twice under the floor.
void pavement(Node& root) {
    const Vec2 seen = widestView(kField) / 2 + Vec2::one();
    const Vec2 hall = kHalfHall + Vec2::one() * kHallRim;
    for (const float way : {-1.F, 1.F}) {
        const float endDepth = seen.y - hall.y;
        picture(root, art::pavement, kPavementOrder, {0, way * (hall.y + endDepth / 2)})
            ->setTiled({2 * seen.x, endDepth});
        const float sideWidth = seen.x - hall.x;
        picture(root, art::pavement, kPavementOrder, {way * (hall.x + sideWidth / 2), 0})
            ->setTiled({sideWidth, 2 * hall.y});
    }
}

}  // namespace

void scenery(Node& root) {
    pavement(root);
    for (const Giocatore side : kSides) street(root, side);
}

}  // namespace brenvale::cops_and_robbers
