#include "app/content/kit/stage.h"
#include "games/diamond-heist/Content.h"
#include "games/diamond-heist/layout.h"
#include "games/diamond-heist/parts.h"

namespace brenvale::diamond_heist {

void scenery(Node& root) {
    // The floor lets the room's light through, which turns from night to alarm when the case comes off.
    backdrop(root, art::floor, kField);
}

}  // namespace brenvale::diamond_heist
