#include "app/content/kit/stage.h"
#include "games/checkers/Content.h"
#include "games/checkers/layout.h"
#include "games/checkers/parts.h"

namespace brenvale::checkers {

void scenery(Node& root) {
    backdrop(root, art::tabletop, kField);
}

}  // namespace brenvale::checkers
