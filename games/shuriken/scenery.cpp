#include "app/content/kit/stage.h"
#include "games/shuriken/Content.h"
#include "games/shuriken/layout.h"
#include "games/shuriken/parts.h"

namespace brenvale::shuriken {

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    picture(root, art::midline, Order::kGround);
}

}  // namespace brenvale::shuriken
