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
    picture(root, art::midline, Order::kGround + 1);
}

}  // namespace brenvale::money_grab
