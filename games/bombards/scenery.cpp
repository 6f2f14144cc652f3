#include "app/content/kit/stage.h"
#include "games/bombards/Content.h"
#include "games/bombards/layout.h"
#include "games/bombards/parts.h"

namespace brenvale::bombards {

void scenery(Node& world) {
    backdrop(world, art::grass, kField);
    picture(world, art::road, Order::kGround);
}

}  // namespace brenvale::bombards
