#include "app/content/kit/stage.h"
#include "games/football/Content.h"
#include "games/football/layout.h"
#include "games/football/parts.h"

namespace brenvale::football {

void scenery(Node& root) {
    backdrop(root, art::stands, kField);
}

}  // namespace brenvale::football
