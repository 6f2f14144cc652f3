#include "app/content/kit/particles.h"
#include "app/content/kit/stage.h"
#include "games/minigolf/Content.h"
#include "games/minigolf/VentoMinigolf.h"
#include "games/minigolf/layout.h"
#include "games/minigolf/parts.h"

namespace brenvale::minigolf {

void scenery(Node& root, ControllerMinigolf& /*match*/) {
    backdrop(root, art::lawn, kField);
}

}  // namespace brenvale::minigolf
