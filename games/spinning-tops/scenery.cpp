#include "app/content/kit/stage.h"
#include "games/spinning-tops/Content.h"
#include "games/spinning-tops/layout.h"
#include "games/spinning-tops/parts.h"

namespace brenvale::spinning_tops {

void scenery(Node& root) {
    Node& floor = root.child("Floor").turned(kLyingFlat);
    backdrop(floor, art::floor, kField)->setOrder(Depth::kFloor);
}

}  // namespace brenvale::spinning_tops
