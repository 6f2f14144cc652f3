#include "app/content/kit/stage.h"
#include "games/pirates/Content.h"
#include "games/pirates/layout.h"
#include "games/pirates/parts.h"

namespace brenvale::pirates {

void scenery(Node& root) {
    backdrop(root, art::sea, kField * 2);
}

}  // namespace brenvale::pirates
