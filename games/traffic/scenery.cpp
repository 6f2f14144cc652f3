#include "games/traffic/Content.h"
#include "games/traffic/parts.h"

namespace brenvale::traffic {

void scenery(Node& deck) {
    (void)deck;
}

}  // namespace brenvale::traffic
