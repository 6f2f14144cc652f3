/*
 * Puts two pictures under the root: the grass, given the field's measures, and the midline.
 */
#include "app/content/kit/stage.h"
#include "games/sample-game/Content.h"
#include "games/sample-game/layout.h"
#include "games/sample-game/parts.h"

namespace brenvale::sample_game {

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
    picture(root, art::midline, Order::kGround);
}

}  // namespace brenvale::sample_game
