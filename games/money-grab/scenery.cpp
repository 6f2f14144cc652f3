#include "app/content/kit/stage.h"
#include "games/money-grab/Content.h"
#include "games/money-grab/layout.h"
#include "games/money-grab/parts.h"

namespace brenvale::money_grab {
namespace {

/// The table's outer size, its wooden rim included, in world units: the field with a little floor round it.
constexpr Vec2 kTable{8.8F, 15.8F};

/// A prop on the floor round the table, for red's side; blue's is its mirror. They stand where only a screen
/// taller or wider than 9:16 reaches, so the narrowest screen keeps the table alone.
struct Prop {
    Sprite sprite;
    Vec2 place;
    float turn;
};

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::wood, kField);
    picture(root, art::table, Order::kGround)->setSliced(kTable);
    picture(root, art::feltPrint, Order::kGround + 1);
    picture(root, art::midline, Order::kGround + 2);
    const Prop props[] = {
        {art::coinStack, {2.6F, -8.85F}, 0},
        {art::moneyBag, {-5.2F, -4.5F}, -8},
        {art::coinStack, {5.2F, -3.0F}, 6},
    };
    for (const float side : {-1.0F, 1.0F})
        for (const Prop& prop : props) {
            // Blue's half is red's turned half round, so its props read upright from the top.
            const float flip = -side;
            picture(root, prop.sprite, Order::kGround + 3, {flip * prop.place.x, flip * prop.place.y})
                ->node()
                .turned(prop.turn + (side > 0 ? 180.F : 0.F));
        }
}

}  // namespace brenvale::money_grab
