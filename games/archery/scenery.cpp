#include "app/content/kit/stage.h"
#include "games/archery/Content.h"
#include "games/archery/layout.h"
#include "games/archery/parts.h"

namespace brenvale::archery {

void scenery(Node& root) {
    backdrop(root, art::grass, kField);
}

}  // namespace brenvale::archery
