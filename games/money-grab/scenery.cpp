#include "app/content/kit/stage.h"
#include "games/money-grab/Content.h"
#include "games/money-grab/layout.h"
#include "games/money-grab/parts.h"

namespace brenvale::money_grab {

void scenery(Node& root) {
    backdrop(root, art::felt, kField);
    picture(root, art::rim, Order::kGround);
}

}  // namespace brenvale::money_grab
