#include "app/content/kit/stage.h"
#include "games/racing/Content.h"
#include "games/racing/layout.h"
#include "games/racing/parts.h"

namespace brenvale::racing {

void scenery(Node& root, ControllerMacchinine& /*match*/) {
    backdrop(root, art::grass, kField);
}

}  // namespace brenvale::racing
