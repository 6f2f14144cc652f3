#include "app/content/kit/props.h"
#include "app/content/kit/sides.h"
#include "app/content/kit/stage.h"
#include "games/money-grab/Content.h"
#include "games/money-grab/layout.h"
#include "games/money-grab/parts.h"

namespace brenvale::money_grab {
namespace {

/// The table's outer size, its wooden rim included, in world units: the field with a little floor round it.
constexpr Vec2 kTable{8.8F, 15.8F};

}  // namespace

void scenery(Node& root) {
    backdrop(root, art::wood, kField);
    picture(root, art::table, Order::kGround)->setSliced(kTable);
    picture(root, art::feltPrint, Order::kGround + 1);
    picture(root, art::midline, Order::kGround + 2);
    // Props on the floor round the table, as for red's side; blue's is its mirror. They stand where only a
    // screen taller or wider than 9:16 reaches, so the narrowest screen keeps the table alone.
    for (const Giocatore side : kSides) {
        putProps(root, side, Order::kGround + 3,
                 {{art::coinStack, {2.6F, -8.85F}},
                  {art::moneyBag, {-5.2F, -4.5F}, -8},
                  {art::coinStack, {5.2F, -3.0F}, 6}});
    }
}

}  // namespace brenvale::money_grab
